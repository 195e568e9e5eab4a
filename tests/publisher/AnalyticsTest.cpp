/*
 * Checks which analytics records the game's calls produce, and when. Calls go through the SDK
 * helpers to local services that write their records to files, and the tests read those files back
 * as JSON. Core analytics accepts events only after its dependency check has answered, which takes
 * a frame after Initialize(), so most tests start it first. The later tests cover the component
 * that reports play time: it keeps a countdown and the next value to report in the preferences, so
 * they set, step and reread these across pause, quit and disabling.
 */
#include <gtest/gtest.h>

#include "engine/io/Preferences.h"
#include "outside/LocalAnalytics.h"
#include "publisher/sdk/AnalyticsManager.h"
#include "publisher/sdk/AppEventsHelper.h"
#include "publisher/sdk/CorvaneAnalytics.h"
#include "publisher/sdk/CorvaneSDK.h"
#include "publisher/sdk/ProgressionAnalyticsHelper.h"
#include "tests/publisher/CorvaneSDKFixture.h"

using namespace Corvane_SDK;
using engine::Json;
using outside::LocalEventAnalytics;
using outside::LocalProgressionAnalytics;

namespace {

class AnalyticsTest : public corvanetest::CorvaneSDKTest {
protected:
    // Initialize() only asks for the dependency check, and the answer arrives on the next frame.
    // Without the step the events that follow would be dropped.
    void StartCore() {
        CoreAnalyticsHelper::Initialize();
        world.Step(1.0 / 60);
    }
    // Reads the file anew on each call and returns a copy, so a result taken earlier does not
    // grow. Keep it in a local before taking references into it.
    std::vector<Json> Events() const { return Lines(LocalEventAnalytics::kFileName); }
    std::vector<Json> Progression() const { return Lines(LocalProgressionAnalytics::kFileName); }
};

// Returns the keys in the order in which they are stored. The tests compare whole lists, so a
// reordered, missing or extra parameter fails them.
std::vector<std::string> Keys(const Json& parameters) {
    std::vector<std::string> keys;
    for (auto it = parameters.begin(); it != parameters.end(); ++it) keys.push_back(it.key());
    return keys;
}

}  // namespace

TEST_F(AnalyticsTest, EventsBeforeTheDependencyCheckAreDroppedNotQueued) {
    CoreAnalyticsHelper::OnLevelStart("stage_1", 1, 1, 10, 0);
    CoreAnalyticsHelper::Initialize();
    // The earlier event came before Initialize() and this one comes between it and the answer.
    // Both are lost, and the list is still empty once the service is ready.
    CoreAnalyticsHelper::GameplayTime(5);  // the check has not answered yet
    EXPECT_FALSE(CoreAnalyticsHelper::IsCoreAnalyticsInitialized);
    world.Step(1.0 / 60);
    EXPECT_TRUE(CoreAnalyticsHelper::IsCoreAnalyticsInitialized);
    EXPECT_EQ(CoreAnalyticsHelper::dependencyStatus, outside::DependencyStatus::Available);
    EXPECT_NE(CoreAnalyticsHelper::app, nullptr);
    EXPECT_TRUE(Events().empty());
    // The core service starts the remote configuration.
    EXPECT_TRUE(log.Contains("[RemoteConfig] Initialization started."));
}

TEST_F(AnalyticsTest, LevelEventsSendEnergyBeforeCurrency) {
    StartCore();
    CorvaneSDK::SendLevelStartEvent("event_test_level", 7, 2, 100.5f, 40);
    CorvaneSDK::SendLevelCompleteEvent("event_test_level", 7, 2, 100.5f, 40);
    // Four digits on purpose: the padding in the progression name is a minimum width and must not
    // cut 1234.
    CorvaneSDK::SendLevelFailEvent("event_test_level", 1234, 2, 100.5f, 40);
    auto events = Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["name"], "level_started");
    EXPECT_EQ(events[1]["name"], "level_success");
    EXPECT_EQ(events[2]["name"], "level_fail");
    const Json& p = events[0]["parameters"];
    // The call takes currency before energy, while the record lists energy first. With 100.5 and
    // 40 passed in, a swap of the two would show in the value checks below.
    EXPECT_EQ(Keys(p), (std::vector<std::string>{"level_unique_id", "level_index", "attempt_id",
                                                 "current_energy", "current_currency"}));
    EXPECT_EQ(p["current_energy"], 40);
    // The type is checked besides the value, since a whole amount could otherwise slip through as
    // an integer.
    EXPECT_TRUE(p["current_currency"].is_number_float());
    EXPECT_DOUBLE_EQ(p["current_currency"].get<double>(), 100.5);

    auto progression = Progression();
    // Progression analytics was not started in this test, so no start record comes first and the
    // indexes begin at 0.
    ASSERT_EQ(progression.size(), 3u);
    EXPECT_EQ(progression[0]["status"], "Start");
    EXPECT_EQ(progression[0]["name"], "Level_007");
    EXPECT_EQ(progression[1]["status"], "Complete");
    EXPECT_EQ(progression[2]["status"], "Fail");
    EXPECT_EQ(progression[2]["name"], "Level_1234");
}

TEST_F(AnalyticsTest, LevelNamesArePaddedToThreeDigits) {
    // The sign does not count towards the three digits: -7 becomes -007, not -07.
    const std::pair<int, const char*> cases[] = {
        {0, "Level_000"}, {7, "Level_007"}, {42, "Level_042"}, {1234, "Level_1234"}, {-7, "Level_-007"}};
    for (auto [level, name] : cases) EXPECT_EQ(ProgressionAnalyticsHelper::LevelName(level), name) << level;
}

TEST_F(AnalyticsTest, FlagsAreIntegersAndUniqueIdTypesFollowTheEvent) {
    StartCore();
    CoreAnalyticsHelper::Upgrade("attack_speed", true, false, 3, 4, 5, 6);
    CoreAnalyticsHelper::OnAdvantageGranted("merge", 2, false, true, 3, 4, 5, 6);
    CoreAnalyticsHelper::OnTaskStarted(1, "collect", 2.5f, "stage_3", 3);
    CoreAnalyticsHelper::OnCustomMilestoneReached("first_merge", 9);
    auto events = Events();
    ASSERT_EQ(events.size(), 4u);
    const Json& upgrade = events[0]["parameters"];
    EXPECT_EQ(Keys(upgrade),
              (std::vector<std::string>{"upgrade_id", "is_rv_used", "is_iap_used", "level_unique_id",
                                        "level_index", "task_index", "day_number"}));
    // Flags are written as 1 and 0, not as JSON booleans.
    EXPECT_EQ(upgrade["is_rv_used"], 1);
    EXPECT_EQ(upgrade["is_iap_used"], 0);
    // The same key holds an integer here and a string in the task event, following the argument
    // type of each call. Code that reads these records cannot assume one type.
    EXPECT_TRUE(upgrade["level_unique_id"].is_number_integer());
    EXPECT_EQ(events[1]["name"], "advantage_used");
    EXPECT_EQ(events[1]["parameters"]["is_iap_used"], 1);
    EXPECT_TRUE(events[2]["parameters"]["level_unique_id"].is_string());
    EXPECT_TRUE(events[2]["parameters"]["task_target"].is_number_float());
    EXPECT_EQ(events[3]["parameters"]["milestone_id"], "first_merge");
    EXPECT_EQ(events[3]["parameters"]["milestone_index"], 9);
}

TEST_F(AnalyticsTest, AdImpressionNamesTheFormatByTheFirstMatchingUnit) {
    auto settings = corvanetest::TestSettings();
    // Makes "i-banner" match two formats. Banner is compared before Rewarded, so it wins, and the
    // impression below is filed as a banner.
    settings->iOSRewardedAdUnitId = settings->iOSBannerAdUnitId;  // one unit for two formats
    CorvaneSettings::SetInstanceForTests(settings);
    EXPECT_EQ(CoreAnalyticsHelper::GetAdType("i-banner"), "Banner");
    EXPECT_EQ(CoreAnalyticsHelper::GetAdType("i-inter"), "Interstitial");
    EXPECT_EQ(CoreAnalyticsHelper::GetAdType("a-inter"), "Unknown");  // not this platform's unit

    StartCore();
    CoreAnalyticsHelper::OnAdImpressed(0.25, "i-banner", "Network", "RW_Gift_Shooter", "USD");
    auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["name"], "ad_impression");
    const Json& p = events[0]["parameters"];
    EXPECT_EQ(Keys(p), (std::vector<std::string>{"ad_platform", "ad_source", "ad_format", "ad_unit_name",
                                                 "currency", "value"}));
    EXPECT_EQ(p["ad_platform"], "Applovin");
    EXPECT_EQ(p["ad_format"], "Banner");
    // This field carries the placement passed in the call, not the unit id "i-banner", which is
    // used just to find the format.
    EXPECT_EQ(p["ad_unit_name"], "RW_Gift_Shooter");
    EXPECT_DOUBLE_EQ(p["value"].get<double>(), 0.25);
}

TEST_F(AnalyticsTest, MissingDependenciesKeepTheServiceAndRemoteConfigOffForTheRun) {
    // The replacement has to be installed before StartCore(), because Initialize() puts its
    // question to the service installed then.
    outside::OutsideServices::SetEvents(
        std::make_shared<LocalEventAnalytics>(outside::DependencyStatus::UnavailableMissing));
    StartCore();
    EXPECT_TRUE(log.Contains("Failed to resolve Firebase dependencies: UnavailableMissing"));
    EXPECT_FALSE(CoreAnalyticsHelper::IsCoreAnalyticsInitialized);
    // Remote configuration is started by the core service once that is up, so a failed check keeps
    // both off.
    EXPECT_FALSE(RemoteConfigHelper::IsRemoteConfigReady());
    CoreAnalyticsHelper::TutorialStart(0, "intro");
    EXPECT_TRUE(Events().empty());
}

TEST_F(AnalyticsTest, GameplayTimeReachesEachServiceOnlyOnceItIsStarted) {
    CorvaneSDK::SendGameplayTimeEvent(0);  // neither service started
    EXPECT_TRUE(Progression().empty());
    outside::OutsideServices::Progression().Start();
    // Only progression analytics is running, so the 5 goes there alone and is not made up later.
    // The 10 is sent with both running and reaches both.
    CorvaneSDK::SendGameplayTimeEvent(5);
    StartCore();
    CorvaneSDK::SendGameplayTimeEvent(10);
    auto design = Progression();
    ASSERT_EQ(design.size(), 3u);  // start, then two design events
    // Progression records put the duration into the event name, while core analytics sends it as a
    // parameter.
    EXPECT_EQ(design[1]["name"], "gameplay_time_5");
    EXPECT_EQ(design[2]["name"], "gameplay_time_10");
    auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["name"], "gameplay_time");
    EXPECT_EQ(events[0]["parameters"]["duration"], 10);
}

TEST_F(AnalyticsTest, CorvaneAnalyticsStartsAppEventsProgressionThenCore) {
    CorvaneAnalytics::Initialize();
    // The cast is unchecked and relies on the fixture having the local implementation installed.
    auto& progression = static_cast<LocalProgressionAnalytics&>(outside::OutsideServices::Progression());
    EXPECT_TRUE(progression.SubscribedToAdImpressions());
    world.Step(1.0 / 60);
    EXPECT_TRUE(outside::OutsideServices::AppActivation().IsInitialized());
    EXPECT_TRUE(log.Contains("[AppEvents] SDK initialized."));
    EXPECT_EQ(Lines(outside::LocalAppEvents::kFileName).size(), 1u);
    EXPECT_TRUE(CoreAnalyticsHelper::IsCoreAnalyticsInitialized);

    // Once initialised, a second start only signals the activation.
    AppEventsHelper::Initialize();
    // No frame is stepped before this check: with the SDK already initialized, the activation is
    // recorded within the call.
    EXPECT_EQ(Lines(outside::LocalAppEvents::kFileName).size(), 2u);
}

TEST_F(AnalyticsTest, AppEventsServiceCoveringTheGameStopsGameTimeAndRestoresItsScale) {
    auto appEvents = std::make_shared<outside::LocalAppEvents>();
    outside::OutsideServices::SetAppEvents(appEvents);
    // The helper keeps its state in statics, so it is reset before it starts with the new service,
    // and again at the end so that nothing carries over into other tests.
    AppEventsHelper::ResetForTests();
    AppEventsHelper::Initialize();
    world.Step(1.0 / 60);
    // Shown without having been hidden: the scale is left alone.
    world.GetTime().SetScale(1.5f);
    // The argument says whether the game is shown: true means visible again, false means covered.
    // Covering keeps 1.5 and sets 0; covering again must not keep that 0, so showing the game
    // brings back 1.5.
    appEvents->SimulateHideGame(true);
    EXPECT_EQ(world.GetTime().Scale(), 1.5f);
    appEvents->SimulateHideGame(false);
    EXPECT_EQ(world.GetTime().Scale(), 0.0f);
    appEvents->SimulateHideGame(false);  // hidden twice: still the scale from before
    appEvents->SimulateHideGame(true);
    EXPECT_EQ(world.GetTime().Scale(), 1.5f);
    AppEventsHelper::ResetForTests();
}

TEST_F(AnalyticsTest, AppEventsInitFailureIsOnlyLogged) {
    outside::OutsideServices::SetAppEvents(std::make_shared<outside::LocalAppEvents>(false));
    AppEventsHelper::Initialize();
    world.Step(1.0 / 60);
    EXPECT_TRUE(log.Contains("[AppEvents] SDK failed to initialize."));
    // The activation is recorded after a successful start only, so a failed one leaves the file
    // empty.
    EXPECT_TRUE(Lines(outside::LocalAppEvents::kFileName).empty());
}

// --- play-time manager ---

TEST_F(AnalyticsTest, PlayTimeIsReportedFromTheFirstFrameThenEveryFiveMinutes) {
    StartCore();
    outside::OutsideServices::Progression().Start();
    world.CreateObject("analytics")->AddComponent<AnalyticsManager>();
    // Adding the component already reports 0 and stores 5, before any frame runs. The stored value
    // is the next one to be reported, one interval ahead of the last report.
    EXPECT_EQ(AnalyticsManager::SavedGameplayTime(), 5);
    // One second short of the 300 s interval, so nothing may change yet. The two seconds after it
    // cross the limit, report 5 and store 10.
    world.StepSeconds(299);
    EXPECT_EQ(AnalyticsManager::SavedGameplayTime(), 5);
    world.StepSeconds(2);
    EXPECT_EQ(AnalyticsManager::SavedGameplayTime(), 10);
    std::vector<int64_t> durations;
    // The vector returned by Events() lives until the loop ends, so the references into it stay
    // valid.
    for (auto& e : Events())
        if (e["name"] == "gameplay_time") durations.push_back(e["parameters"]["duration"].get<int64_t>());
    EXPECT_EQ(durations, (std::vector<int64_t>{0, 5}));
}

TEST_F(AnalyticsTest, PlayTimeMinutesAdvanceEvenWhenNoServiceIsReady) {
    world.CreateObject("analytics")->AddComponent<AnalyticsManager>();
    // The value moves on from 0 to 5 although nobody received the report; the missed one is not
    // kept for later.
    EXPECT_EQ(AnalyticsManager::SavedGameplayTime(), 5);
    EXPECT_TRUE(Events().empty());
}

TEST_F(AnalyticsTest, CountdownStandsStillAtTimeScaleZeroAndIsStoredOnPause) {
    auto* manager = world.CreateObject("analytics")->AddComponent<AnalyticsManager>();
    world.StepSeconds(10);
    float afterTen = manager->EventTimer();
    // The countdown starts at 300 s, so 290 are left after ten seconds at normal speed.
    EXPECT_NEAR(afterTen, 290, 0.1);
    world.GetTime().SetScale(0);
    world.StepSeconds(10);
    EXPECT_EQ(manager->EventTimer(), afterTen);
    // The pause is what stores the countdown. The reload after it drops the values held in memory,
    // so the check sees what was really saved.
    world.SetPaused(true);
    engine::Preferences::Default().Reload();  // what was written to disc
    EXPECT_FLOAT_EQ(AnalyticsManager::SavedGameplayEventTimer(), afterTen);
}

TEST_F(AnalyticsTest, NextRunResumesTheStoredCountdownAndADuplicateRemovesItself) {
    // Both values must be stored before the component is added, since it picks them up as it
    // starts.
    AnalyticsManager::SetSavedGameplayEventTimer(120);
    AnalyticsManager::SetSavedGameplayTime(15);
    auto* first = world.CreateObject("analytics")->AddComponent<AnalyticsManager>();
    // With 120 s still to go, starting reports nothing. After 121 s the 15 has been sent and 20 is
    // stored.
    EXPECT_EQ(AnalyticsManager::SavedGameplayTime(), 15);  // nothing due yet
    auto* second = world.CreateObject("again")->AddComponent<AnalyticsManager>();
    EXPECT_TRUE(second->IsDestroying());
    world.StepSeconds(121);
    EXPECT_EQ(AnalyticsManager::SavedGameplayTime(), 20);
    EXPECT_EQ(AnalyticsManager::Instance.Get(), first);
    world.Quit();
    // Quitting stores the remaining time as a pause does, so the next run can continue from it.
    EXPECT_FLOAT_EQ(AnalyticsManager::SavedGameplayEventTimer(), first->EventTimer());
}

TEST_F(AnalyticsTest, CountdownEndsForGoodOnceTheManagerIsDisabled) {
    auto* manager = world.CreateObject("analytics")->AddComponent<AnalyticsManager>();
    world.StepSeconds(1);
    // Disabling ends the countdown routine, and enabling does not start a new one, so the timer
    // keeps the value it had.
    manager->SetEnabled(false);
    world.StepSeconds(1);
    manager->SetEnabled(true);
    float held = manager->EventTimer();
    world.StepSeconds(5);
    EXPECT_EQ(manager->EventTimer(), held);
}
