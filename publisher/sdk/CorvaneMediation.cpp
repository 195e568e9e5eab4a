/*
 * Forwards ad calls unchanged to MediationHelper and passes each attribution change to the
 * registered listeners in the order they were added.
 */
#include "publisher/sdk/CorvaneMediation.h"

#include "engine/app/ProcessState.h"
#include "publisher/sdk/MediationHelper.h"

namespace Corvane_SDK {

void CorvaneMediation::Initialize(std::function<void()> callback) {
    MediationHelper::Initialize(std::move(callback));
}
void CorvaneMediation::ShowInterstitial(const std::string& placementName) {
    MediationHelper::ShowInterstitial(placementName);
}
void CorvaneMediation::ShowRewarded(const std::string& placementName,
                                    std::function<void(bool)> rewardedCallback) {
    MediationHelper::ShowRewarded(placementName, std::move(rewardedCallback));
}
void CorvaneMediation::ShowBanner() {
    MediationHelper::ShowBanner();
}
void CorvaneMediation::HideBanner() {
    MediationHelper::HideBanner();
}

void CorvaneMediation::AttributionChanged(const outside::AttributionRecord& attribution) {
    // The loop runs over a copy, so a listener may add or remove entries without invalidating it;
    // such changes count from the next call.
    auto listeners = OnAttributionChanged;
    for (auto& listener : listeners)
        if (listener) listener(attribution);
}

}  // namespace Corvane_SDK

// The static list would otherwise keep callbacks from an earlier run.
ENGINE_PROCESS_STATE(4, "CorvaneMediation",
                     [] { Corvane_SDK::CorvaneMediation::OnAttributionChanged.clear(); })
