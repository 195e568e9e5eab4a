/*
 * Keeps the ad switches and intervals in the preferences and copies them into static fields on
 * request. The setters write the preferences only, so the fields hold their old values until
 * LoadFromCache runs again.
 */
#include "publisher/sdk/GameSettings.h"

#include "engine/app/ProcessState.h"
#include "engine/io/Preferences.h"

namespace Corvane_SDK {
namespace {

engine::Preferences& Prefs() {
    return engine::Preferences::Default();
}

}  // namespace

int GameSettings::InterstitialIntervalSecData() {
    return Prefs().GetInt(InterstitialIntervalKey, 3);
}
void GameSettings::SetInterstitialIntervalSecData(int seconds) {
    Prefs().SetInt(InterstitialIntervalKey, seconds);
}
int GameSettings::FirstInterstitialIntervalSecData() {
    return Prefs().GetInt(FirstInterstitialIntervalKey, 0);
}
void GameSettings::SetFirstInterstitialIntervalSecData(int seconds) {
    Prefs().SetInt(FirstInterstitialIntervalKey, seconds);
}
// Stored as an int: a missing entry counts as on, and a number other than 1 counts as off. The
// banner switch follows the same rule.
bool GameSettings::IsInterActive() {
    return Prefs().GetInt(IsInterActiveKey, 1) == 1;
}
void GameSettings::SetIsInterActive(bool active) {
    Prefs().SetInt(IsInterActiveKey, active ? 1 : 0);
}
bool GameSettings::IsBannerActive() {
    return Prefs().GetInt(IsBannerActiveKey, 1) == 1;
}
void GameSettings::SetIsBannerActive(bool active) {
    Prefs().SetInt(IsBannerActiveKey, active ? 1 : 0);
}

// With nothing stored this gives both switches on, an interval of 3 and a first interval of 0;
// before the first call the fields are off and 0.
void GameSettings::LoadFromCache() {
    IsBannerActived = IsBannerActive();
    IsInterActived = IsInterActive();
    InterstitialIntervalSec = static_cast<float>(InterstitialIntervalSecData());
    FirstInterstitialIntervalSec = static_cast<float>(FirstInterstitialIntervalSecData());
}

// Leaves the stored preferences alone, so a later LoadFromCache brings back what was saved.
void GameSettings::ResetForTests() {
    InterstitialIntervalSec = 0;
    FirstInterstitialIntervalSec = 0;
    IsInterActived = false;
    IsBannerActived = false;
    IsAttCompleted = false;
    IsHelpersInitialized = false;
}

}  // namespace Corvane_SDK

ENGINE_PROCESS_STATE(4, "GameSettings", [] { Corvane_SDK::GameSettings::ResetForTests(); })
