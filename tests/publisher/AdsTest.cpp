/*
 * Runs the ad layer against a scripted ad service that the tests steer by hand: they mark a format
 * as ready, ask for a show, then fire the service's own callbacks (reward, hidden, failed) and
 * check what was loaded, shown, logged and answered. The service has to be in place before
 * mediation is initialized, and its start has to be finished before loads appear. Waiting is done
 * by stepping the world, so intervals and retry delays are exact and cost no real waiting. The
 * last tests replace the script with the simulated mediation and its view, where filling,
 * rewarding and closing happen by themselves as frames pass.
 */
#include <gtest/gtest.h>

#include "engine/io/Preferences.h"
#include "engine/ui/UiButton.h"
#include "outside/SimulatedAdMediation.h"
#include "outside/SimulatedAdView.h"
#include "publisher/monetization/AdsManager.h"
#include "publisher/sdk/AdManager.h"
#include "publisher/sdk/CorvaneSDK.h"
#include "tests/publisher/CorvaneSDKFixture.h"

using namespace Corvane_SDK;
using outside::AdFormat;
using outside::AdInfo;

namespace {

class AdsTest : public corvanetest::CorvaneSDKTest {
protected:
    // The mediation service started, both formats asked to load.
    corvanetest::ScriptedAds& Started() {
        // The scripted service goes in first, because Initialize() talks to whichever service is
        // installed at that moment.
        auto& ads = UseScriptedAds();
        world.CreateObject("app")->AddComponent<CorvaneAppManager>();
        MediationHelper::Initialize([this] { ++startCallbacks; });
        // Until this call the service has not reported its start. A test that needs a service
        // which never answers leaves it out.
        ads.FinishStart();
        return ads;
    }
    // This is game time: it stands still while the time scale is 0, although frames are still
    // being stepped.
    double Now() const { return world.GetTime().Now(); }
    // Takes an absolute game time and steps the difference, so StepTo(121) at 100 steps 21 s. The
    // target must lie ahead of Now(), and the scale should be 1, since a stopped clock would not
    // arrive.
    void StepTo(double seconds) { world.StepSeconds(seconds - Now()); }

    int startCallbacks = 0;
};

// Keeps the answers in order instead of the last one, so a test can tell "not answered yet"
// (empty) from "answered false" and notice a second answer to the same request.
struct Answers {
    std::vector<bool> got;
    // The returned function holds a pointer to this object, so the object must stay alive and in
    // place as long as a show may still answer.
    std::function<void(bool)> Receiver() {
        return [this](bool rewarded) { got.push_back(rewarded); };
    }
};

}  // namespace

TEST_F(AdsTest, StartLoadsBothFormatsStartsAttributionAndCallsBackOnce) {
    auto& ads = Started();
    // Both calls pass the same counter, so a count of 1 below shows that the refused second call
    // does not run its callback.
    MediationHelper::Initialize([this] { ++startCallbacks; });
    EXPECT_TRUE(log.Contains("[AdManager] Initialize() already called. Skipping duplicate init."));
    EXPECT_EQ(startCallbacks, 1);
    // Not Android: the iOS fields.
    EXPECT_EQ(ads.loads, (std::vector<std::pair<AdFormat, std::string>>{{AdFormat::Interstitial, "i-inter"},
                                                                        {AdFormat::Rewarded, "i-rewarded"}}));
    EXPECT_TRUE(ads.bannerCalls.empty());  // no banner unless the settings ask for one
    EXPECT_TRUE(outside::OutsideServices::AttributionService().Started());
    world.Step(1.0 / 60);
    EXPECT_EQ(Lines(outside::LocalAttribution::kFileName).size(), 1u);
}

TEST_F(AdsTest, AndroidUsesItsOwnUnitsAndTrimmedIds) {
    outside::RuntimePlatform::OverrideForTests(outside::Platform::Android);
    auto settings = corvanetest::TestSettings();
    // The blanks and the tab around the id must be gone by the time the unit is loaded; an
    // untrimmed id would be a different unit to the service.
    settings->androidRewardedAdUnitId = "  a-rewarded\t";
    settings->isUsingBanner = true;
    auto& ads = UseScriptedAds();
    CorvaneSettings::SetInstanceForTests(settings);
    MediationHelper::Initialize({});
    ads.FinishStart();
    // Index 1 is the rewarded unit because the interstitial is asked for first.
    EXPECT_EQ(ads.loads[1].second, "a-rewarded");
    EXPECT_EQ(ads.bannerCalls, (std::vector<std::string>{"create a-banner", "background a-banner"}));
    CorvaneSDK::ShowBanner();
    CorvaneSDK::HideBanner();
    EXPECT_EQ(ads.bannerCalls.back(), "hide a-banner");
}

// The first wait is 120 s from the start, so a request at 100 is refused with 20 s left. The show
// at 121 moves the next one to 121 + 90 = 211, which is why 210 is refused and 212 succeeds.
TEST_F(AdsTest, FirstInterstitialWaitsTheInitialDurationThenTheInterval) {
    auto& ads = Started();
    ads.ready[int(AdFormat::Interstitial)] = true;
    StepTo(100);
    CorvaneSDK::ShowInterstitial("level_end");
    EXPECT_TRUE(ads.shows.empty());
    // The frames may land a hair to either side of 100 s, so both spellings of the remaining time
    // are accepted.
    EXPECT_TRUE(log.Contains("Inter Ad not ready\nTime left: 19.9") ||
                log.Contains("Inter Ad not ready\nTime left: 20"));
    EXPECT_NEAR(MediationHelper::NextInterstitialTime() - Now(), 20, 0.05);

    StepTo(121);
    CorvaneSDK::ShowInterstitial("level_end");
    ASSERT_EQ(ads.shows.size(), 1u);
    EXPECT_EQ(ads.showPlacements[0], "level_end");
    EXPECT_TRUE(MediationHelper::IsFirstTimeInterstitialShowed());
    // The flag must reach the preferences and not just memory, where a later run can find it.
    EXPECT_EQ(engine::Preferences::Default().GetInt("CorvaneSDKIsFirstTimeInterstitialShowed"), 1);
    EXPECT_NEAR(MediationHelper::NextInterstitialTime(), Now() + 90, 0.05);

    // The ad is made ready before the request at 210, so that the interval alone can be the reason
    // for the refusal. The first ad was not reported hidden, and the second show does not depend
    // on that.
    ads.ready[int(AdFormat::Interstitial)] = true;
    StepTo(210);
    CorvaneSDK::ShowInterstitial("level_end");
    EXPECT_EQ(ads.shows.size(), 1u);
    StepTo(212);
    CorvaneSDK::ShowInterstitial("level_end");
    EXPECT_EQ(ads.shows.size(), 2u);
}

TEST_F(AdsTest, IntervalRunOutWithoutALoadedAdLogsNegativeTimeLeft) {
    Started();
    // 130 is past the first wait of 120 s, so about -10 s are left. No ad was marked ready, which
    // is now what holds the show back.
    StepTo(130);
    CorvaneSDK::ShowInterstitial("x");
    EXPECT_TRUE(log.Contains("Inter Ad not ready\nTime left: -"));
}

TEST_F(AdsTest, RewardPushesTheNextInterstitialAFullIntervalAway) {
    // Marks the first interstitial as already shown before the start, so the test is about the
    // regular interval and not the longer first wait.
    MediationHelper::SetIsFirstTimeInterstitialShowed(true);
    auto& ads = Started();
    StepTo(200);
    Answers answers;
    ads.ready[int(AdFormat::Rewarded)] = true;
    CorvaneSDK::ShowRewarded("RW_Gift_Shooter", answers.Receiver());
    // The reward comes at 200 and the interval is 90 s, hence 290. The answer is due with the
    // reward itself: no close is reported in this test.
    ads.Of(AdFormat::Rewarded).rewardReceived("i-rewarded", AdInfo{});
    EXPECT_NEAR(MediationHelper::NextInterstitialTime(), 290, 0.05);
    EXPECT_EQ(answers.got, std::vector<bool>{true});
}

TEST_F(AdsTest, RewardedAnswersExactlyOncePerShow) {
    auto& ads = Started();
    auto& rewarded = ads.Of(AdFormat::Rewarded);
    Answers answers;

    // Nothing loaded: false before the call returns.
    CorvaneSDK::ShowRewarded("RW_Merge_", answers.Receiver());
    EXPECT_EQ(answers.got, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains("Rewarded Ad not ready"));
    // A refused request must leave no callback behind, or a later reward could answer it a second
    // time.
    EXPECT_FALSE(MediationHelper::HasPendingRewardedCallback());

    // Closed early: false, and a new ad is asked for.
    ads.ready[int(AdFormat::Rewarded)] = true;
    CorvaneSDK::ShowRewarded("RW_Merge_", answers.Receiver());
    EXPECT_TRUE(log.Contains("Rewarded Showing : RW_Merge_"));
    // Counted after the show, so the extra load found below can only come from the close.
    int loadsBefore = ads.LoadCount(AdFormat::Rewarded);
    rewarded.hidden("i-rewarded", AdInfo{});
    EXPECT_EQ(answers.got, (std::vector<bool>{false, false}));
    EXPECT_EQ(ads.LoadCount(AdFormat::Rewarded), loadsBefore + 1);

    // Watched: true, and the close that follows does not answer again.
    ads.ready[int(AdFormat::Rewarded)] = true;
    CorvaneSDK::ShowRewarded("RW_Merge_", answers.Receiver());
    rewarded.rewardReceived("i-rewarded", AdInfo{});
    rewarded.hidden("i-rewarded", AdInfo{});
    // Three requests, three answers. A fourth entry would mean that the close had answered the
    // request already settled by the reward.
    EXPECT_EQ(answers.got, (std::vector<bool>{false, false, true}));
}

TEST_F(AdsTest, ASecondRequestWhileOneIsShownIsRefusedAndTheWatcherIsAnswered) {
    auto& ads = Started();
    Answers first, second, third;
    ads.ready[int(AdFormat::Rewarded)] = true;
    CorvaneSDK::ShowRewarded("a", first.Receiver());
    // Another ad is made ready on purpose: the refusal must come from the ad still on screen and
    // not from a lack of ads.
    ads.ready[int(AdFormat::Rewarded)] = true;
    CorvaneSDK::ShowRewarded("b", second.Receiver());
    EXPECT_EQ(second.got, std::vector<bool>{false});  // refused before it returns
    EXPECT_EQ(ads.showPlacements.size(), 1u);
    ads.Of(AdFormat::Rewarded).rewardReceived("i-rewarded", AdInfo{});
    ads.Of(AdFormat::Rewarded).hidden("i-rewarded", AdInfo{});
    EXPECT_EQ(first.got, std::vector<bool>{true});
    // The reward belongs to the first request. The refused one keeps its single false and hears
    // nothing of it.
    EXPECT_EQ(second.got, std::vector<bool>{false});
    // Once that ad is over the next request is shown again.
    ads.ready[int(AdFormat::Rewarded)] = true;
    CorvaneSDK::ShowRewarded("c", third.Receiver());
    EXPECT_EQ(ads.showPlacements.size(), 2u);
    // Empty means that the request was accepted and is waiting for its ad to end; a refusal would
    // already have put false here.
    EXPECT_TRUE(third.got.empty());
}

TEST_F(AdsTest, RewardedThatFailsToDisplayAnswersFalseAndReloads) {
    auto& ads = Started();
    Answers answers;
    ads.ready[int(AdFormat::Rewarded)] = true;
    CorvaneSDK::ShowRewarded("a", answers.Receiver());
    int loadsBefore = ads.LoadCount(AdFormat::Rewarded);
    ads.Of(AdFormat::Rewarded).displayFailed("i-rewarded", "InternalError", AdInfo{});
    EXPECT_EQ(answers.got, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains("Rewarded ad failed to display with error code: InternalError"));
    // No frame is stepped between the failure and this check, so the reload is immediate, unlike
    // the delayed retry after a failed load.
    EXPECT_EQ(ads.LoadCount(AdFormat::Rewarded), loadsBefore + 1);
}

// Each case follows one path: set a scale, show, check that the clock stands still, end the ad in
// one of three ways, then check the scale that is left. Ending must lift the stop exactly once,
// whichever callback reports it.
TEST_F(AdsTest, FullScreenAdsStopGameTimeUntilTheyAreGone) {
    using KivExtras::MonetizationSystems::AdsManager;
    // For an interstitial, Watched simply means closed normally, since no reward is sent for that
    // format.
    enum class End { Watched, ClosedEarly, DisplayFailed };
    struct Case {
        AdFormat format;
        End end;
        // The game was frozen by an offer popup that the reward closes.
        bool frozenByPopup;
        // The scale expected once the ad is gone. Usually it is the one from before the show. With
        // the popup and a reward it runs 0, still 0 during the ad, 0.5 set by the reward callback,
        // and then stays 0.5: the close must not put the old 0 back. Closed early, nothing lifted
        // the popup's freeze, so 0 remains.
        float scaleAfter;
    };
    // The running scale is 0.5 and not 1, so that an end which merely reset the clock to normal
    // speed would be noticed.
    const Case cases[] = {
        {AdFormat::Rewarded, End::Watched, false, 0.5f},
        {AdFormat::Rewarded, End::ClosedEarly, false, 0.5f},
        {AdFormat::Rewarded, End::DisplayFailed, false, 0.5f},
        {AdFormat::Rewarded, End::Watched, true, 0.5f},
        {AdFormat::Rewarded, End::ClosedEarly, true, 0},
        {AdFormat::Interstitial, End::Watched, false, 0.5f},
        {AdFormat::Interstitial, End::DisplayFailed, false, 0.5f},
    };
    auto& ads = Started();
    auto* scheduler = world.CreateObject("ads")->AddComponent<AdsManager>();
    ASSERT_EQ(AdsManager::Instance.Get(), scheduler);
    engine::Time& time = world.GetTime();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.format) << " " << int(c.end) << " " << c.frozenByPopup);
        // The previous case may have left the scale at 0, and with that StepTo() would not move
        // the clock at all.
        time.SetScale(1);
        StepTo(Now() + 200);  // past any interstitial wait
        time.SetScale(c.frozenByPopup ? 0 : 0.5f);
        ads.ready[int(c.format)] = true;
        bool rewarded = c.format == AdFormat::Rewarded;
        auto& handlers = ads.Of(c.format);
        std::string unit = rewarded ? "i-rewarded" : "i-inter";
        // The lambda captures the loop's locals by reference. That holds because the ad is ended,
        // and the request answered, within the same pass.
        if (rewarded)
            CorvaneSDK::ShowRewarded("RW_Booster", [&](bool got) {
                // Plays the popup that closes on a reward and lets the game run on while the ad is
                // still up.
                if (got && c.frozenByPopup) time.SetScale(0.5f);
            });
        else
            CorvaneSDK::ShowInterstitial("level_end");
        // The stop has to take effect inside the show call, before any frame can run behind the
        // ad.
        EXPECT_EQ(time.Scale(), 0);
        double shownAt = Now();
        world.StepSeconds(3);
        EXPECT_EQ(Now(), shownAt);  // nothing of the game ran behind the ad
        if (c.end == End::DisplayFailed) {
            handlers.displayFailed(unit, "AdNotReady", AdInfo{});
        } else {
            // The reward is sent ahead of the close, the order in which a watched ad reports;
            // after the close the request would already have been answered false.
            if (c.end == End::Watched && rewarded) handlers.rewardReceived(unit, AdInfo{});
            handlers.hidden(unit, AdInfo{});
        }
        EXPECT_EQ(time.Scale(), c.scaleAfter);
        // Stops are counted, so a leftover above zero would mean that one was never lifted.
        EXPECT_EQ(scheduler->GameTimeStopDepth(), 0);
        // A second close of the same ad lifts nothing further.
        handlers.hidden(unit, AdInfo{});
        EXPECT_EQ(time.Scale(), c.scaleAfter);
    }
}

TEST_F(AdsTest, LoadFailuresBackOffUpToSixtyFourSecondsAndResetOnSuccess) {
    // The delay doubles with each attempt, 2 to the power of the attempt, and is capped: attempt 6
    // gives 64, and attempt 7 would give 128 but stays at 64.
    const double expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
    for (int attempt = 1; attempt <= 8; ++attempt)
        EXPECT_EQ(MediationHelper::RetryDelaySeconds(attempt), expected[attempt - 1]) << attempt;

    auto& ads = Started();
    auto& inter = ads.Of(AdFormat::Interstitial);
    world.GetTime().SetScale(0);  // a popup has stopped the game: retries still come
    for (int failure = 1; failure <= 7; ++failure) {
        int loads = ads.LoadCount(AdFormat::Interstitial);
        inter.loadFailed("i-inter", "NoFill");
        double delay = expected[failure - 1];
        // Stops 0.1 s short of the delay and then goes 0.1 s past it, so the retry is pinned from
        // both sides. The next failure is sent only after that retry, so no two waits overlap.
        world.StepSeconds(delay - 0.1);
        EXPECT_EQ(ads.LoadCount(AdFormat::Interstitial), loads) << failure;
        world.StepSeconds(0.2);
        EXPECT_EQ(ads.LoadCount(AdFormat::Interstitial), loads + 1) << failure;
    }
    EXPECT_TRUE(log.Contains("Inter Load failed: NoFill\nRetrying in 64s..."));
    // The attempt count goes on rising after the delay has reached its cap; a successful load sets
    // it back to 0.
    EXPECT_EQ(MediationHelper::InterstitialRetryAttempt(), 7);
    inter.loaded("i-inter", AdInfo{});
    EXPECT_EQ(MediationHelper::InterstitialRetryAttempt(), 0);
    EXPECT_EQ(MediationHelper::RewardedRetryAttempt(), 0);
}

TEST_F(AdsTest, RetriesHostedByTheAppManagerSurviveASceneChange) {
    // The next scene is empty, so nothing in it could issue the retry; it must come from a host
    // that outlives the change.
    engine::Scenes::Register("AdsTestNext", [](engine::World&) {});
    auto& ads = Started();
    ads.Of(AdFormat::Rewarded).loadFailed("i-rewarded", "NoFill");
    int loads = ads.LoadCount(AdFormat::Rewarded);
    world.LoadScene("AdsTestNext");
    // The first retry is due 2 s after the failure, and the scene change falls inside that wait.
    world.StepSeconds(2.1);
    EXPECT_EQ(ads.LoadCount(AdFormat::Rewarded), loads + 1);
}

TEST_F(AdsTest, EveryPaidImpressionGoesToAttributionAndAnalytics) {
    auto& ads = Started();
    // Started() does not start core analytics, and an event sent before its dependency check has
    // answered is dropped. That is why a frame is stepped before the revenue is reported.
    CoreAnalyticsHelper::Initialize();
    world.Step(1.0 / 60);
    ads.revenue[int(AdFormat::Rewarded)]("i-rewarded", AdInfo{"i-rewarded", "HouseNet", "RW_Booster_", 0.03});
    auto attribution = Lines(outside::LocalAttribution::kFileName);
    ASSERT_EQ(attribution.size(), 2u);  // the start, then the revenue
    EXPECT_EQ(attribution[1]["source"], "applovin_max_sdk");
    EXPECT_EQ(attribution[1]["currency"], "USD");
    EXPECT_EQ(attribution[1]["placement"], "RW_Booster_");
    auto events = Lines(outside::LocalEventAnalytics::kFileName);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["parameters"]["ad_format"], "Rewarded");
    EXPECT_EQ(events[0]["parameters"]["ad_source"], "HouseNet");
}

TEST_F(AdsTest, GameSettingsReadThePreferencesWithTheirDefaults) {
    EXPECT_EQ(GameSettings::InterstitialIntervalSecData(), 3);
    EXPECT_EQ(GameSettings::FirstInterstitialIntervalSecData(), 0);
    EXPECT_TRUE(GameSettings::IsInterActive());
    EXPECT_TRUE(GameSettings::IsBannerActive());
    GameSettings::SetIsBannerActive(false);
    GameSettings::SetInterstitialIntervalSecData(45);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::Preferences::Default().GetInt("banneractivekey", -1), 0);
    EXPECT_EQ(engine::Preferences::Default().GetInt("interstitial_interval_sec"), 45);
    // Copies the stored preferences into the static fields that the checks below read.
    GameSettings::LoadFromCache();
    EXPECT_FALSE(GameSettings::IsBannerActived);
    EXPECT_TRUE(GameSettings::IsInterActived);
    EXPECT_EQ(GameSettings::InterstitialIntervalSec, 45.0f);
}

// --- AdManager ---

TEST_F(AdsTest, AdManagerAsksForTheDefaultInterstitialAndShowsTheBanner) {
    // These settings go in after the start, so the banner shown below is the component's doing and
    // not part of the mediation start.
    auto settings = corvanetest::TestSettings();
    settings->isUsingBanner = true;
    auto& ads = Started();
    CorvaneSettings::SetInstanceForTests(settings);
    ads.ready[int(AdFormat::Interstitial)] = true;
    world.CreateObject("ads")->AddComponent<AdManager>();
    world.StepSeconds(0.6);
    EXPECT_EQ(ads.bannerCalls.back(), "show i-banner");
    // The test itself requests no show. Once the first wait of 120 s has passed, the component's
    // own routine asks, using its default placement.
    StepTo(125);
    ASSERT_EQ(ads.showPlacements.size(), 1u);
    EXPECT_EQ(ads.showPlacements[0], "default_interstitial");
}

TEST_F(AdsTest, DuplicateAdManagerRemovesItselfAndStartsNoSecondRoutine) {
    Started();
    auto* first = world.CreateObject("ads")->AddComponent<AdManager>();
    auto* second = world.CreateObject("ads2")->AddComponent<AdManager>();
    EXPECT_TRUE(second->IsDestroying());
    world.StepSeconds(5.1);
    size_t attempts = 0;
    // Counts the log lines that begin with this text; rfind with position 0 looks at the start of
    // the line only, and each match adds 1. Two running routines would have logged two attempts by
    // now.
    for (auto& line : log.Lines()) attempts += line.text.rfind("Inter Ad not ready", 0) == 0;
    EXPECT_EQ(attempts, 1u);
    EXPECT_EQ(AdManager::Instance.Get(), first);
}

// --- the local stand-in ---

TEST_F(AdsTest, HeadlessStandInHasNoFillSoRewardedAnswersFalse) {
    CorvaneSettings::SetInstanceForTests(corvanetest::TestSettings());
    world.CreateObject("app")->AddComponent<CorvaneAppManager>();
    MediationHelper::Initialize({});
    // Long enough for the start and the first failed load, yet too short for the retry due 2 s
    // after it.
    world.StepSeconds(1.5);
    EXPECT_TRUE(log.Contains("Rewarded Load failed: NoFill\nRetrying in 2s..."));
    Answers answers;
    CorvaneSDK::ShowRewarded("RW_Gift_Shooter", answers.Receiver());
    EXPECT_EQ(answers.got, std::vector<bool>{false});
}

TEST_F(AdsTest, StandInThatFillsWithoutAViewPlaysRewardedToTheEndAndEarnsNothing) {
    outside::SimulatedAdMediation::Options options;
    options.fillWithoutView = true;
    outside::OutsideServices::SetAds(std::make_shared<outside::SimulatedAdMediation>(options));
    CorvaneSettings::SetInstanceForTests(corvanetest::TestSettings());
    // Needed for the last checks: the impression event would be dropped if core analytics were not
    // running.
    CoreAnalyticsHelper::Initialize();
    MediationHelper::Initialize({});
    world.StepSeconds(1.5);
    Answers answers;
    CorvaneSDK::ShowRewarded("RW_Gift_Shooter", answers.Receiver());
    EXPECT_TRUE(answers.got.empty());  // answered on a later frame, as a real service does
    world.Step(1.0 / 60);
    EXPECT_EQ(answers.got, std::vector<bool>{true});

    // A stand-in impression is paid by nobody: no record carries revenue.
    auto attribution = Lines(outside::LocalAttribution::kFileName);
    // Asserted and not merely expected, because back() on an empty vector is undefined.
    ASSERT_FALSE(attribution.empty());
    EXPECT_EQ(attribution.back()["placement"], "RW_Gift_Shooter");
    EXPECT_EQ(attribution.back()["revenue"], 0.0);
    auto events = Lines(outside::LocalEventAnalytics::kFileName);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back()["name"], "ad_impression");
    EXPECT_EQ(events.back()["parameters"]["value"], 0.0);
}

TEST_F(AdsTest, SimulatedViewRewardsOnlyWhenWatchedToTheEnd) {
    struct Case {
        bool closeEarly;
        std::vector<std::string> expected;
    };
    // The reward must come before the close, so the order of the list matters as well as its
    // contents.
    const Case cases[] = {{false, {"reward", "closed"}}, {true, {"closed"}}};
    for (const Case& c : cases) {
        std::vector<std::string> calls;
        engine::Ref<outside::SimulatedAdView> view =
            outside::SimulatedAdView::Build(world, true, 3, "rewarded ad");
        view->onReward = [&] { calls.push_back("reward"); };
        view->onClosed = [&] { calls.push_back("closed"); };
        world.StepSeconds(1);
        EXPECT_TRUE(calls.empty());
        if (c.closeEarly) view->closeButton->Click();
        // Brings the total to 3.5 s. For the view closed at 1 s, this also proves that no late
        // reward follows.
        world.StepSeconds(2.5);
        EXPECT_EQ(calls, c.expected) << c.closeEarly;
        // The view destroys itself in both cases, and the reference then tests as false.
        EXPECT_FALSE(view);
    }
}
