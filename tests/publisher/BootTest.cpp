/*
 * Boots the loading scene and steps frames until the game scene replaces it, checking the progress
 * shown, the status lines and the way each wait ends. The fixture registers both scenes and writes
 * the file that plays the remote-configuration server, and tests then swap in services that fail
 * or never answer. A wait ends when its service is done or its time limit passes, and the boot
 * goes on either way. Much of the state is static and survives scene changes, so a test that boots
 * repeatedly has to reset it. The last tests check the consent step and the app manager without a
 * boot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <set>

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSlider.h"
#include "outside/LocalAnalytics.h"
#include "outside/LocalRemoteConfig.h"
#include "publisher/sdk/BootstrapManager.h"
#include "publisher/sdk/LoadingSceneBuilder.h"
#include "publisher/sdk/ProgressionAnalyticsInitializer.h"
#include "tests/publisher/CorvaneSDKFixture.h"

using namespace Corvane_SDK;

namespace {

constexpr const char* kNext = "BootTestGame";

class BootTest : public corvanetest::CorvaneSDKTest {
protected:
    BootTest() {
        // The object GameRoot is the marker by which InGame() recognises that the game scene has
        // come in.
        engine::Scenes::Register(kNext, [](engine::World& w) { w.CreateObject("GameRoot"); });
        // The builder stores the manager in this fixture, so it holds this fixture's address. The
        // constructor runs for each test and registers it again with the current one.
        engine::Scenes::Register(
            "BootTestLoading", [this](engine::World& w) { manager = LoadingSceneBuilder::Build(w, kNext); });
        CorvaneSettings::SetInstanceForTests(corvanetest::TestSettings());
        // An empty object is a usable answer without values: the fetch succeeds and the defaults
        // stay in force.
        Server("{}");
    }
    // What the remote-configuration stand-in finds in the data folder.
    static void Server(const std::string& json) {
        // A failed ASSERT leaves just this function, and the caller goes on. It also needs a
        // function returning void, so the constructor calls this helper and does not assert
        // itself.
        ASSERT_TRUE(
            engine::Files::WriteWhole(engine::DataFolder::File(outside::LocalRemoteConfig::kFileName), json));
    }

    void Boot() { world.LoadScene("BootTestLoading"); }
    bool InGame() const { return world.FindObject("GameRoot") != nullptr; }
    // The manager goes away with the boot scene, so this must cope with an empty reference.
    // Slider() does not, and may be called only while the loading screen is up.
    std::string Status() const { return manager ? manager->texts->Text() : ""; }
    float Slider() const { return manager->loadingSlider->Value(); }
    // Steps frames, keeping every percentage the label showed, until the game scene is in.
    std::vector<std::string> StepUntilGame(double limitSeconds = 20) {
        std::vector<std::string> shown;
        double start = world.GetTime().UnscaledNow();
        // The limit is counted in unscaled time, so the loop also ends when the game clock is
        // stopped.
        while (!InGame() && world.GetTime().UnscaledNow() - start < limitSeconds) {
            // Keeps a percentage only when it differs from the last one, so the list shows the
            // changes and not one entry per frame.
            if (manager && (shown.empty() || shown.back() != manager->loadingText->Text()))
                shown.push_back(manager->loadingText->Text());
            world.Step(1.0 / 60);
        }
        return shown;
    }

    // Tests as false once the boot scene has been unloaded, which the loops below use to notice
    // that they waited too long.
    engine::Ref<BootstrapManager> manager;
};

}  // namespace

TEST_F(BootTest, WithEveryServiceAnsweringTheGameSceneComesInAfterTheFinalDelay) {
    Boot();
    world.Step(1.0 / 60);
    EXPECT_TRUE(log.Contains("Bootstrap started."));
    auto shown = StepUntilGame();
    ASSERT_TRUE(InGame());
    for (const char* target : {"55%", "70%", "80%", "100%"})
        EXPECT_NE(std::find(shown.begin(), shown.end(), target), shown.end()) << target;
    EXPECT_EQ(shown.front(), "0%");  // the zero-length fills leave the editor text alone
    EXPECT_FALSE(log.Contains("RemoteConfig fetch failed"));
    // The boot scene is gone; the process-wide objects stayed.
    EXPECT_FALSE(manager);
    EXPECT_TRUE(CorvaneAppManager::Instance);
    EXPECT_TRUE(GameSettings::IsAttCompleted);
    EXPECT_TRUE(GameSettings::IsHelpersInitialized);
    EXPECT_TRUE(RemoteConfigHelper::IsRemoteConfigDataFetched());
}

TEST_F(BootTest, StatusLogTellsEachStepInOrder) {
    Boot();
    while (manager && Status().find("Firebase fetch completed.") == std::string::npos) world.Step(1.0 / 60);
    world.StepSeconds(0.2);  // the last fill
    ASSERT_TRUE(manager);
    // The label collects its lines, so comparing the whole text checks the order and also that no
    // timeout line slipped in between.
    EXPECT_EQ(Status(),
              "Loading scene...\nScene loaded.\nWaiting for ATT consent...\nATT consent completed.\n"
              "Waiting for helpers (Facebook, Firebase, GA)...\nHelpers initialized.\n"
              "Fetching Firebase Remote Config...\nFirebase fetch completed.\n");
    EXPECT_FLOAT_EQ(Slider(), 1.0f);
    EXPECT_EQ(manager->loadingText->Text(), "100%");
    EXPECT_TRUE(manager->RemoteReady());
    EXPECT_FALSE(InGame());  // held back for the last 1.5 s
}

TEST_F(BootTest, RemoteValuesThatNeverComeTimeOutAfterSixtyOnePolls) {
    // With the dependency check failing, core analytics never starts remote configuration, so the
    // wait can end only by its limit.
    outside::OutsideServices::SetEvents(
        std::make_shared<outside::LocalEventAnalytics>(outside::DependencyStatus::UnavailableOther));
    // 0.05 has no exact binary form. Added up sixty times in single precision it stays just below
    // 3, so the limit is first reached at the 61st poll, near 3.05 s.
    float sixty = 0;
    for (int i = 0; i < 60; ++i) sixty += 0.05f;
    ASSERT_LT(sixty, 3.0f);  // single-precision sums stay just under the limit

    Boot();
    StepUntilGame();
    ASSERT_TRUE(InGame());
    EXPECT_TRUE(log.Contains("RemoteConfig fetch failed within 3 seconds. Proceeding with defaults."));
    EXPECT_TRUE(log.Contains("Failed to resolve Firebase dependencies: UnavailableOther"));
}

TEST_F(BootTest, TimeoutWaitCountsSixtyOnePollIntervals) {
    outside::OutsideServices::SetEvents(
        std::make_shared<outside::LocalEventAnalytics>(outside::DependencyStatus::UnavailableOther));
    Boot();
    while (manager && Status().find("Fetching Firebase") == std::string::npos) world.Step(1.0 / 60);
    while (manager && Status().find("Firebase fetch failed. Using default values.\n") == std::string::npos)
        world.Step(1.0 / 60);
    ASSERT_TRUE(manager);
    // Repeats the same additions in the same order as the wait, which makes an exact comparison
    // possible. Multiplying 61 by 0.05f could round differently.
    float sixtyOne = 0;
    for (int i = 0; i < 61; ++i) sixtyOne += 0.05f;
    EXPECT_EQ(manager->Waited(), sixtyOne);
    EXPECT_FALSE(manager->RemoteReady());
}

TEST_F(BootTest, AnUnusableRemoteFileGivesTheFailureLineAndTheDefaults) {
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const auto file = engine::DataFolder::File(outside::LocalRemoteConfig::kFileName);
    // A folder in the file's place cannot be read as a file, and the other text can be read but is
    // not JSON. Both must end in the same failure line.
    const Case cases[] = {
        {"a folder", [&] { std::filesystem::create_directories(file); }},
        {"garbage", [] { Server("not json at all"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous boot left in the statics. The settings are therefore put in
        // again right after it.
        ResetAll();
        CorvaneSettings::SetInstanceForTests(corvanetest::TestSettings());
        // The fixture has already written a file at this path, and a folder cannot be created over
        // it. The call removes a file as well as a folder.
        std::filesystem::remove_all(file);
        c.make();
        // The log must hold this case's boot alone, or the messages of the case before would
        // satisfy the checks.
        log.Clear();
        Boot();
        StepUntilGame();
        ASSERT_TRUE(InGame());
        EXPECT_TRUE(log.Contains("[RemoteConfig] Failed to fetch remote config data: "));
        EXPECT_TRUE(log.Contains("RemoteConfig fetch failed within 3 seconds. Proceeding with defaults."));
        EXPECT_FALSE(RemoteConfigHelper::IsRemoteConfigDataFetched());
        EXPECT_EQ(GameSettings::InterstitialIntervalSecData(), 3);
        std::filesystem::remove_all(file);
    }
}

TEST_F(BootTest, AServiceThatNeverAnswersIsGivenUpOnAfterABoundedRealTimeWait) {
    // The mediation service never reports its start, so consent never
    // completes; and the game clock stands still the whole time.
    UseScriptedAds();
    Boot();
    world.GetTime().SetScale(0);
    // The 60 s bound keeps the test from running forever should the timeout not work.
    while (manager && Status().find("ATT consent timed out.") == std::string::npos &&
           world.GetTime().UnscaledNow() < 60)
        world.Step(1.0 / 60);
    ASSERT_TRUE(manager);
    // Measured on the unscaled clock, which started together with this test's world. The game
    // clock is at a standstill, so a wait counted in game time would never end.
    EXPECT_NEAR(world.GetTime().UnscaledNow(), BootstrapManager::kServiceWaitSeconds, 1.0);
    EXPECT_TRUE(manager->ServiceTimedOut());
    StepUntilGame();
    EXPECT_TRUE(InGame());
    EXPECT_TRUE(
        log.Contains("Bootstrap: ATT consent did not finish within 10 seconds. Going on without it."));
    // Giving up on consent does not end the boot: it goes on to the remote values, runs into that
    // limit too and then enters the game.
    EXPECT_TRUE(log.Contains("RemoteConfig fetch failed within 3 seconds. Proceeding with defaults."));
}

TEST_F(BootTest, RemoteValuesAlreadyActiveEndTheWaitAtTheFirstPoll) {
    // The chain is already done (a test scene started it), so every wait ends at once.
    GameSettings::IsAttCompleted = true;
    GameSettings::IsHelpersInitialized = true;
    RemoteConfigHelper::Initialize();
    world.StepSeconds(0.5);
    ASSERT_TRUE(RemoteConfigHelper::IsRemoteConfigDataFetched());
    CorvaneInitializer::IsInitialized = true;  // the scene's initializer will refuse to run again
    Boot();
    while (manager && Status().find("Firebase fetch completed.") == std::string::npos) world.Step(1.0 / 60);
    ASSERT_TRUE(manager);
    // Zero means that the first poll already found the values, before any interval had been added.
    EXPECT_EQ(manager->Waited(), 0.0f);
    EXPECT_TRUE(log.Contains("[CorvaneInitializer] Already initialized! Duplicate instance detected."));
}

TEST_F(BootTest, ASecondBootSceneThrowsForItsInitializerAndKeepsOneAppManager) {
    Boot();
    StepUntilGame();
    // Kept for comparison by address after the second boot: the app manager has to be the same
    // object, not an equal replacement.
    CorvaneAppManager* first = CorvaneAppManager::Instance.Get();
    log.Clear();
    Boot();
    world.Step(1.0 / 60);
    EXPECT_TRUE(log.Contains("[CorvaneInitializer] Already initialized! Duplicate instance detected."));
    EXPECT_EQ(CorvaneAppManager::Instance.Get(), first);
    EXPECT_EQ(world.FindAll<CorvaneAppManager>().size(), 1u);
}

TEST_F(BootTest, OnIOSTheConsentAnswerStartsProgressionAnalytics) {
    outside::RuntimePlatform::OverrideForTests(outside::Platform::IOS);
    // The player's answer is a refusal, and progression analytics starts all the same. What the
    // start waits for is having an answer, not which one it is.
    auto progression = std::make_shared<outside::LocalProgressionAnalytics>(outside::TrackingConsent::Denied);
    outside::OutsideServices::SetProgression(progression);
    auto* consent = world.CreateObject("consent")->AddComponent<ProgressionAnalyticsInitializer>();
    int calls = 0;
    consent->Initialize([&] { ++calls; });
    EXPECT_FALSE(progression->StartRequested());  // waiting for the player
    world.Step(1.0 / 60);
    EXPECT_TRUE(progression->StartRequested());
    EXPECT_EQ(calls, 1);
}

TEST_F(BootTest, ElsewhereTheConsentStepCompletesAtOnce) {
    auto* consent = world.CreateObject("consent")->AddComponent<ProgressionAnalyticsInitializer>();
    int calls = 0;
    consent->Initialize([&] { ++calls; });
    // No frame is stepped here: away from iOS the callback runs inside Initialize() itself.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(outside::OutsideServices::Progression().StartRequested());
}

TEST_F(BootTest, LoadProgressFillsOnlyTheFirstHalfOfTheBar) {
    Boot();
    world.Step(1.0 / 60);
    // A set keeps the distinct values, so the last check can tell a bar that moved from one that
    // stayed at its first value.
    std::set<float> values;
    while (manager && Status().find("Scene loaded.") == std::string::npos) {
        values.insert(Slider());
        world.Step(1.0 / 60);
    }
    for (float v : values) EXPECT_LE(v, 0.5f);
    EXPECT_GT(values.size(), 1u);  // the load took a few frames here
}

TEST_F(BootTest, UnknownNextSceneStopsOnTheLoadingScreenWithAClearError) {
    engine::Scenes::Register("BootTestBroken", [this](engine::World& w) {
        manager = LoadingSceneBuilder::Build(w, "No Such Scene");
    });
    world.LoadScene("BootTestBroken");
    // Longer than the waits of a working boot, so a move to another scene would have happened by
    // now. The live manager shows that the loading screen is still there.
    world.StepSeconds(6);
    EXPECT_TRUE(log.Contains("Bootstrap stopped: the next scene 'No Such Scene' cannot be loaded."));
    EXPECT_TRUE(manager);
}

TEST_F(BootTest, AppManagerRelaysPauseAndResume) {
    auto* app = world.CreateObject("app")->AddComponent<CorvaneAppManager>();
    std::vector<bool> heard;
    app->OnApplicationPauseListener = [&](bool paused) { heard.push_back(paused); };
    world.Step(1.0 / 60);
    world.SetPaused(true);
    world.SetPaused(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    auto* duplicate = world.CreateObject("app2")->AddComponent<CorvaneAppManager>();
    EXPECT_TRUE(duplicate->IsDestroying());
    EXPECT_FALSE(duplicate->Owner().IsDestroying());  // only the component goes
}
