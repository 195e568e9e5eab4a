#pragma once

#include <functional>
#include <string>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Corvane_SDK {

// Optional: asks for the default interstitial every few seconds (the
// interstitial timer decides whether one shows) and shows the banner soon after start.
class AdManager : public engine::Component {
public:
    bool callDefaultInterstitialAutomatically = true;
    float automaticInterstitialCallRepeatSpan = 5;
    bool activateBannerAtStart = true;

    static inline engine::Ref<AdManager> Instance;

    // placement + "_interstitial".
    void ShowInterstitial(const std::string& placement);
    // placement + "_rewarded".
    void ShowRewarded(const std::string& placement, std::function<void(bool)> onComplete);
    void HideBanner();
    void ActivateBanner();

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    engine::Routine AutomaticInterstitials();
    engine::Routine BannerRoutine();
};

}  // namespace Corvane_SDK
