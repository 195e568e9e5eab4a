/*
 * Keeps a single manager across scene loads and turns its settings into calls to MediationHelper.
 * OnCreate settles which instance stays, and OnFirstFrame then starts the timed interstitials and
 * the banner. Placement names get a suffix by ad kind before they are passed on.
 */
#include "publisher/sdk/AdManager.h"

#include "engine/routines/RoutineSystem.h"
#include "engine/scene/World.h"
#include "publisher/sdk/MediationHelper.h"

namespace Corvane_SDK {

void AdManager::OnCreate() {
    if (Instance && Instance.Get() != this) {
        GetWorld().Destroy(this);
        return;
    }
    Instance = this;
    Owner().SetSurvivesSceneLoads();
}

void AdManager::OnFirstFrame() {
    // Keeps a duplicate that OnCreate gave up from starting a second set of routines.
    if (Instance.Get() != this) return;
    if (callDefaultInterstitialAutomatically)
        GetWorld().Get<engine::RoutineSystem>().Start(this, AutomaticInterstitials());
    if (activateBannerAtStart) ActivateBanner();
}

engine::Routine AdManager::AutomaticInterstitials() {
    // The flag is read before each wait: clearing it during a wait still lets one more request
    // through, and setting it after the loop has ended does not restart it.
    while (callDefaultInterstitialAutomatically) {
        co_await engine::Wait::Seconds(automaticInterstitialCallRepeatSpan);
        ShowInterstitial("default");
    }
}

void AdManager::ActivateBanner() {
    GetWorld().Get<engine::RoutineSystem>().Start(this, BannerRoutine());
}

engine::Routine AdManager::BannerRoutine() {
    co_await engine::Wait::Seconds(0.5);
    MediationHelper::ShowBanner();
}

void AdManager::ShowInterstitial(const std::string& placement) {
    MediationHelper::ShowInterstitial(placement + "_interstitial");
}

void AdManager::ShowRewarded(const std::string& placement, std::function<void(bool)> onComplete) {
    MediationHelper::ShowRewarded(placement + "_rewarded", std::move(onComplete));
}

void AdManager::HideBanner() {
    MediationHelper::HideBanner();
}

}  // namespace Corvane_SDK
