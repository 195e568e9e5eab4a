#pragma once

#include <functional>
#include <string>
#include <vector>

#include "outside/AnalyticsServices.h"

namespace Corvane_SDK {

// Pass-through to MediationHelper with the default placement names, and the
// relay of the attribution service's changes.
class CorvaneMediation {
public:
    static constexpr const char* DefaultInterstitialPlacementName = "default_interstitial";
    static constexpr const char* DefaultRewardedPlacementName = "default_rewarded";

    static inline std::vector<std::function<void(const outside::AttributionRecord&)>> OnAttributionChanged;

    static void Initialize(std::function<void()> callback);
    static void ShowInterstitial(const std::string& placementName);
    static void ShowRewarded(const std::string& placementName, std::function<void(bool)> rewardedCallback);
    static void ShowBanner();
    static void HideBanner();
    static void AttributionChanged(const outside::AttributionRecord& attribution);
};

}  // namespace Corvane_SDK
