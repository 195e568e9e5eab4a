#pragma once

#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "outside/AdMediation.h"
#include "publisher/sdk/HelperBase.h"

namespace KivExtras::MonetizationSystems {
class AdsManager;
}  // namespace KivExtras::MonetizationSystems

namespace Corvane_SDK {

class CorvaneSettings;

// The bridge to the ad-mediation service: keeps one interstitial and one
// rewarded ad loaded (backing off on failures), decides when an interstitial
// may be shown, answers a rewarded ad's caller exactly once, shows the
// banner, and reports every paid impression.
class MediationHelper : public HelperBase {
public:
    static void Initialize(std::function<void()> callback);
    static void ShowInterstitial(const std::string& placement);
    // rewardedCallback gets true on reward, false when none is ready (before
    // this returns) or the ad ends without reward. While one rewarded ad is
    // showing, a second request is answered false at once.
    static void ShowRewarded(const std::string& placement, std::function<void(bool)> rewardedCallback);
    static void ShowBanner();
    static void HideBanner();

    static void LoadInterstitial();
    static void LoadRewardedAd();
    static void RefreshInterTimer();

    // Preferences "CorvaneSDKIsFirstTimeInterstitialShowed" (1 or 0).
    static bool IsFirstTimeInterstitialShowed();
    static void SetIsFirstTimeInterstitialShowed(bool showed);

    // The settings asset, or defaults when it is missing (its warning is logged).
    static const CorvaneSettings& Settings();

    static void OnAdRevenuePaidEvent(const std::string& adUnitID, const outside::AdInfo& adInfo);

    static float NextInterstitialTime() { return _nextInterstitialTime; }
    static int InterstitialRetryAttempt() { return _interstitialRetryAttempt; }
    static int RewardedRetryAttempt() { return _rewardedRetryAttempt; }
    static bool HasPendingRewardedCallback() { return static_cast<bool>(_rewardedCallback); }
    // 2, 4, 8, 16, 32, then 64 s for the n-th consecutive failure.
    static double RetryDelaySeconds(int attempt);

    // Tests only.
    static void ResetForTests();

private:
    static void SetUpInterstitials();
    static void SetUpRewardedAds();
    static void SetUpBanner();
    static void OnLoadFailed(bool rewarded, const std::string& errorCode);
    static void AnswerRewarded(bool rewarded);
    static double Now();
    // Game time stands still from a full-screen ad's show until it is gone.
    static void HoldGameTime(outside::AdFormat format, bool hold);

    static inline float _nextInterstitialTime = 0;
    static inline const CorvaneSettings* _settings = nullptr;
    static inline int _interstitialRetryAttempt = 0;
    static inline int _rewardedRetryAttempt = 0;
    static inline bool _isInitialized = false;
    static inline std::function<void(bool)> _rewardedCallback;
    // The scheduler that stopped game time for the interstitial, the rewarded ad.
    static inline engine::Ref<KivExtras::MonetizationSystems::AdsManager> _gameTimeHolder[2];
};

}  // namespace Corvane_SDK
