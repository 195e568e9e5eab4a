/*
 * Exercises the publisher layer from a test screen with fixed arguments. The ad, event and
 * remote-value handlers go through the CorvaneSDK facade, while the rate-me popup, the service
 * check and the ad debugger reach the popup manager and the outside services directly.
 */
#include "publisher/sdk/CorvaneSDKExampleUI.h"

#include "engine/log/Log.h"
#include "outside/OutsideServices.h"
#include "publisher/sdk/CorvanePopupManager.h"
#include "publisher/sdk/CorvaneSDK.h"

namespace Corvane_SDK {
namespace {

// Shared by the start, complete and fail buttons, which also send the same index 1 and attempt 1,
// so their events describe one attempt at one level.
constexpr const char* kTestLevel = "event_test_level";
constexpr const char* kTestVariable = "test_variable";

}  // namespace

void CorvaneSDKExampleUI::OnClickInterstitialButton() {
    CorvaneSDK::ShowInterstitial("test");
}
void CorvaneSDKExampleUI::OnClickRewardedButton() {
    // The empty lambda ignores the result but still counts as a receiver, so a second click while
    // the ad is up is refused by MediationHelper.
    CorvaneSDK::ShowRewarded("test", [](bool) {});
}
void CorvaneSDKExampleUI::OnClickShowBannerButton() {
    CorvaneSDK::ShowBanner();
}
void CorvaneSDKExampleUI::OnClickHideBannerButton() {
    CorvaneSDK::HideBanner();
}
void CorvaneSDKExampleUI::OnClickLevelStartEventButton() {
    CorvaneSDK::SendLevelStartEvent(kTestLevel, 1, 1, 100, 100);
}
void CorvaneSDKExampleUI::OnClickLevelCompleteEventButton() {
    CorvaneSDK::SendLevelCompleteEvent(kTestLevel, 1, 1, 100, 100);
}
void CorvaneSDKExampleUI::OnClickLevelFailEventButton() {
    CorvaneSDK::SendLevelFailEvent(kTestLevel, 1, 1, 100, 100);
}

// The values are dropped, so the only visible effect is what the getters log.
void CorvaneSDKExampleUI::GetRemoteConfigData() {
    (void)CorvaneSDK::GetRemoteConfigDataAsObject(kTestVariable);
    (void)CorvaneSDK::GetRemoteConfigDataAsString(kTestVariable);
    (void)CorvaneSDK::GetRemoteConfigDataAsLong(kTestVariable);
    (void)CorvaneSDK::GetRemoteConfigDataAsInteger(kTestVariable);
    (void)CorvaneSDK::GetRemoteConfigDataAsDouble(kTestVariable);
    (void)CorvaneSDK::GetRemoteConfigDataAsFloat(kTestVariable);
    (void)CorvaneSDK::GetRemoteConfigDataAsBoolean(kTestVariable);
}

void CorvaneSDKExampleUI::OpenRateMePopup() {
    // The name has to match ExampleRateMePopup::PopupName, under which that popup closes itself.
    CorvanePopupManager::Show("RateMeCanvas");
}

void CorvaneSDKExampleUI::OpenSettingsPopup() {
    if (SettingsPopup) SettingsPopup->SetActive(true);
}

void CorvaneSDKExampleUI::TestSDKS() {
    // Tests only that a default app exists; it sends nothing.
    bool ok = outside::OutsideServices::Events().DefaultApp() != nullptr;
    engine::Log::Info(std::string("📦 Firebase: ") + (ok ? "OK" : "Not Initialized"));
}

void CorvaneSDKExampleUI::ShowMediation() {
    outside::OutsideServices::Ads().OpenDebugger();
}

}  // namespace Corvane_SDK
