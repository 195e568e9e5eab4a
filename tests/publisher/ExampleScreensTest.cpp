/*
 * Drives the example screens in a headless world: the ad button, rate-me and settings popups,
 * splash screen, diagnostics and remote config tester. The tests click buttons and step the world
 * by hand, then read the result from the log, the recorded ad calls, the popup manager's
 * activePopups or the objects left in the world. Stepping matters because object removal, fades
 * and fetches are checked only after frames have passed. Templates and scenes must be registered
 * before the code that opens them runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/camera/OpenURL.h"

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "outside/LocalRemoteConfig.h"
#include "outside/SimulatedAdMediation.h"
#include "publisher/sdk/AndroidRatemeRunner.h"
#include "publisher/sdk/CorvaneSDKExampleUI.h"
#include "publisher/sdk/ExampleRateMePopup.h"
#include "publisher/sdk/ExampleSettings.h"
#include "publisher/sdk/ExampleSplashScreen.h"
#include "publisher/sdk/RemoteConfigTester.h"
#include "tests/publisher/CorvaneSDKFixture.h"

using namespace Corvane_SDK;

namespace {

class ExampleScreensTest : public corvanetest::CorvaneSDKTest {
protected:
    // The popup manager finds RateMeCanvas through this registration. UrlOpener is cleared here
    // because the base ResetAll doesn't cover it.
    ExampleScreensTest() {
        engine::Templates::Register("Corvane/Popups/RateMeCanvas", ExampleRateMePopup::Build);
        KivCore::OpenURL::UrlOpener = nullptr;
        ui = world.CreateObject("example")->AddComponent<CorvaneSDKExampleUI>();
    }
    // A test may leave a lambda here that refers to its own local variables, so it must not
    // outlive the test.
    ~ExampleScreensTest() override { KivCore::OpenURL::UrlOpener = nullptr; }
    CorvaneSDKExampleUI* ui = nullptr;
};

}  // namespace

TEST_F(ExampleScreensTest, RewardedButtonShowsAnAdOnlyWhenOneIsLoaded) {
    auto& ads = UseScriptedAds();
    MediationHelper::Initialize({});
    ads.FinishStart();
    ui->OnClickRewardedButton();
    // No ready entry exists for Rewarded yet, so the click must not reach Show.
    EXPECT_TRUE(ads.shows.empty());
    ads.ready[int(outside::AdFormat::Rewarded)] = true;
    ui->OnClickRewardedButton();
    ASSERT_EQ(ads.showPlacements.size(), 1u);
    EXPECT_EQ(ads.showPlacements[0], "test");
}

TEST_F(ExampleScreensTest, RateMePopupOpensOnceAndLikeStartsTheReview) {
    // The second call finds the name still in activePopups, so it logs a line and leaves the
    // single popup alone.
    ui->OpenRateMePopup();
    ui->OpenRateMePopup();
    EXPECT_TRUE(log.Contains("[CorvanePopupManager] Popup 'RateMeCanvas' is already active."));
    EXPECT_EQ(world.FindAll<ExampleRateMePopup>().size(), 1u);

    // The click clears the popup's entry at once, while the review runs on in an object of its own
    // that needs frames to finish.
    world.FindFirst<ExampleRateMePopup>()->likeButton->Click();
    EXPECT_TRUE(CorvanePopupManager::activePopups.empty());
    EXPECT_NE(world.FindObject("AndroidRateMeRunner"), nullptr);
    world.StepFrames(6);
    EXPECT_EQ(world.FindObject("AndroidRateMeRunner"), nullptr);
    EXPECT_EQ(Lines(outside::LocalStoreReview::kFileName).size(), 2u);
    // Closed, so it opens again.
    ui->OpenRateMePopup();
    EXPECT_EQ(CorvanePopupManager::activePopups.size(), 1u);
}

TEST_F(ExampleScreensTest, PopupWithoutATemplateLogsWhereItLooked) {
    CorvanePopupManager::Show("Missing");
    EXPECT_TRUE(
        log.Contains("[CorvanePopupManager] No popup template found at Resources/Corvane/Popups/Missing"));
    EXPECT_TRUE(CorvanePopupManager::activePopups.empty());
}

TEST_F(ExampleScreensTest, PopupDestroyedByOtherMeansNoLongerBlocksItsName) {
    CorvanePopupManager::Show("RateMeCanvas");
    // Goes round the manager's own closing calls, so Show has to notice by itself that the popup
    // behind the name is gone. The step lets the destruction take effect first.
    world.Destroy(CorvanePopupManager::activePopups["RateMeCanvas"].Get());
    world.Step(1.0 / 60);
    // Drops the earlier lines so that the check below sees only what the second Show writes.
    log.Clear();
    CorvanePopupManager::Show("RateMeCanvas");
    EXPECT_FALSE(log.Contains("already active"));
    EXPECT_EQ(world.FindAll<ExampleRateMePopup>().size(), 1u);
    CorvanePopupManager::CloseAll();
    world.Step(1.0 / 60);
    EXPECT_TRUE(world.FindAll<ExampleRateMePopup>().empty());
}

TEST_F(ExampleScreensTest, SettingsPopupOpensThePrivacyPageAndClosesItself) {
    auto settings = corvanetest::TestSettings();
    settings->PrivacyPolicyUrl = "https://example.org/privacy";
    CorvaneSettings::SetInstanceForTests(settings);
    engine::SceneObject* popup = world.CreateObject("settings");
    auto* view = popup->AddComponent<ExampleSettings>();
    auto* privacy = world.CreateObject("privacy", popup)->AddComponent<engine::UiButton>();
    auto* close = world.CreateObject("close", popup)->AddComponent<engine::UiButton>();
    view->PrivacyButton = privacy;
    view->CloseButton = close;
    popup->SetActive(false);
    ui->SettingsPopup = popup;
    ui->OpenSettingsPopup();
    // Gives the view a frame after it is opened and before its buttons are clicked.
    world.Step(1.0 / 60);
    std::vector<std::string> opened;
    KivCore::OpenURL::UrlOpener = [&](const std::string& url) { opened.push_back(url); };
    privacy->Click();
    // Any other kind of link is refused, a local file's included.
    settings->PrivacyPolicyUrl = "file:///home/player/.ssh/id_rsa";
    // The test still shares the installed settings object, so the new address is in force for this
    // click. The list of opened links must stay at one entry.
    privacy->Click();
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/privacy"});
    EXPECT_TRUE(log.Contains("ExampleSettings: refused link 'file:///home/player/.ssh/id_rsa'"));
    close->Click();
    EXPECT_FALSE(popup->ActiveSelf());
}

TEST_F(ExampleScreensTest, EmptySplashWaitsOneAndAHalfSecondsThenLoadsTheNextScene) {
    bool loaded = false;
    engine::Scenes::Register("MainMenu", [&loaded](engine::World&) { loaded = true; });
    world.CreateObject("splash")->AddComponent<ExampleSplashScreen>();
    // The two checks bracket the 1.5 s wait: 1.45 s is just short of it, and 1.45 + 0.1 = 1.55 s
    // is just past it.
    world.StepSeconds(1.45);
    EXPECT_FALSE(loaded);
    world.StepSeconds(0.1);
    EXPECT_TRUE(loaded);
}

TEST_F(ExampleScreensTest, SplashImagesFadeInAndStopPartWayOutWhenTheSceneChanges) {
    engine::Scenes::Register("MainMenu", [](engine::World&) {});
    engine::SceneObject* keep = world.CreateObject("image");
    // Without this the image would go with the old scene and its alpha could not be read
    // afterwards.
    keep->SetSurvivesSceneLoads();
    auto* image = keep->AddComponent<engine::UiImage>();
    auto* splash = world.CreateObject("splash")->AddComponent<ExampleSplashScreen>();
    splash->splashImages.push_back(image);
    world.StepSeconds(0.8);
    EXPECT_FLOAT_EQ(image->GetAlpha(), 1.0f);
    // Brings the total to 2.0 s, past the scene change. At the change 0.5 / 0.75 = 2/3 of the
    // fade-out is done, which leaves an alpha of 1/3. The tolerance of 0.05 equals 0.05 * 0.75 =
    // 0.0375 s of fading, a little over two frames at 60 per second.
    world.StepSeconds(1.2);
    // The scene changed 0.5 s into the 0.75 s fade-out, which ended with the splash.
    EXPECT_NEAR(image->GetAlpha(), 1.0f / 3.0f, 0.05f);
}

TEST_F(ExampleScreensTest, DiagnosticsReportTheAnalyticsAppAndTheRemoteTesterStartsRemoteValues) {
    ui->TestSDKS();
    EXPECT_TRUE(log.Contains("📦 Firebase: Not Initialized"));
    CoreAnalyticsHelper::Initialize();
    world.Step(1.0 / 60);
    ui->TestSDKS();
    EXPECT_TRUE(log.Contains("📦 Firebase: OK"));

    // Puts the remote values back to unfetched, so the fetch seen below comes from the tester. The
    // file has to be written before the tester starts; an empty JSON object is enough for the
    // fetch to count as done.
    RemoteConfigHelper::ResetForTests();
    ASSERT_TRUE(
        engine::Files::WriteWhole(engine::DataFolder::File(outside::LocalRemoteConfig::kFileName), "{}"));
    world.CreateObject("tester")->AddComponent<RemoteConfigTester>();
    world.StepSeconds(0.5);
    EXPECT_TRUE(RemoteConfigHelper::IsRemoteConfigDataFetched());
    // Leaves only the getters' own lines for the last check.
    log.Clear();
    ui->GetRemoteConfigData();
    EXPECT_FALSE(log.Contains("[RemoteConfig]"));  // every getter found the values ready
}
