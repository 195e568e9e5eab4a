#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "publisher/monetization/IAdReward.h"

namespace KivExtras::MonetizationSystems {

// Listeners that can be added and removed again by the id Add returns.
class ActionEvent {
public:
    int Add(std::function<void()> listener) {
        listeners_.emplace_back(nextId_, std::move(listener));
        return nextId_++;
    }
    void Remove(int id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    void Invoke() const {
        // A copy, so a listener may add or remove listeners.
        auto listeners = listeners_;
        for (auto& [id, listener] : listeners)
            if (listener) listener();
    }
    size_t Count() const { return listeners_.size(); }

private:
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int nextId_ = 1;
};

// The framework's own interstitial countdown and idle countdown. It shows no
// ad: its show operations only reset the countdown or grant a reward at once.
// One instance lives for the process; later ones remove their object.
class AdsManager : public engine::Component {
public:
    using Clock = std::chrono::system_clock;
    using Action = std::function<void()>;

    static inline engine::Ref<AdsManager> Instance;

    float interAdTriggerThreshold = 30;
    float interAdTriggerInstantThreshold = 90;

    Action OnAdsInitAction;
    Action OnRewardedAdsInitAction;
    Action OnInterWatchedAction;
    Action OnRewardedWatchedAction;

    // Listeners run before the time scale changes.
    ActionEvent OnStopGameTime;
    ActionEvent OnStartGameTime;

    Action InterOpenedAction;
    Action InterClosedAction;
    Action RewardedOpenedAction;
    Action RewardedClosedAction;

    // An interstitial is less than 10 s away.
    bool InterWillBeShown = false;

    // The wall clock of the focus rule; tests replace it.
    static inline std::function<Clock::time_point()> WallClock;

    // Remote-backed settings, read on every use.
    float InterAdTriggerThreshold() const;
    float InterAdIdleThreshold() const;
    float InterAdTriggerInstantPlayThreshold() const;
    static bool EnableAdTriggerPoints();
    static bool EnableAdTriggerInstantPlay();
    static bool EnableGodMode();
    static bool EnableBannerAds();
    static bool DestroyAds();
    static int FocusOutDuration();

    bool IsInterAdReady() const { return isInterAdReady_; }
    IAdReward* CurrentAdReward() const { return currentAdReward_; }
    bool IsAdsInit() const { return isAdsInit_; }
    void SetIsAdsInit(bool value) { isAdsInit_ = value; }
    bool CanTriggerInterAd() const { return canTriggerInterAd_; }
    bool IsInterAdPaused() const { return isInterAdPaused_; }
    bool IsIdleTimerStarted() const { return isIdleTimerStarted_; }
    bool IsBannerLoaded() const { return isBannerLoaded_; }
    bool IsRewardedAdsReady() const { return isRewardedAdsReady_; }
    float InterAdCurrentTimer() const { return _interAdCurrentTimer; }
    float InterAdIdleTimer() const { return _interAdIdleTimer; }

    void StartAds() { _isStarted = true; }
    void StartInterAdTimer() { isInterAdReady_ = true; }
    void StopInterAdTimer() { isInterAdReady_ = false; }
    void PauseInterAd() { isInterAdPaused_ = true; }
    void ResumeInterAd() { isInterAdPaused_ = false; }
    void StartIdleTimer() { isIdleTimerStarted_ = true; }
    void StopIdleTimer() { isIdleTimerStarted_ = false; }
    void ResetIdleTimer() { _interAdIdleTimer = 0; }
    void ResetInterAdTimer(const std::string& calledFrom);
    void ResetInterAdTimer();

    void PlayInterAd();
    // Grants at once: there is no ad to fail or skip. The reward must outlive
    // the call; it is kept only as CurrentAdReward.
    void PlayRewardedAd(IAdReward& reward);
    // Stops nest: the scale in force at the first stop comes back at the
    // matching last start, unless someone else set a scale meanwhile; a start
    // without a stop changes nothing.
    void StopGameTime();
    void StartGameTime();
    int GameTimeStopDepth() const { return gameTimeStopDepth_; }

    void PlayBannerAd();
    void StopBannerAd();
    void ShowBanner() {}
    void HideBanner() {}

    void OnInterstitialAdOpenedEvent() {}
    void OnInterstitialAdClosedEvent() {}
    void OnRewardedVideoAdOpenedEvent() {}
    void OnRewardedVideoAdClosedEvent() {}

    void OnCreate() override;
    void OnFrame() override;
    void OnFocusChanged(bool focused) override;

private:
    static Clock::time_point CurrentTime();

    float _interAdCurrentTimer = 0;
    float _interAdIdleTimer = 0;
    bool isInterAdReady_ = false;
    IAdReward* currentAdReward_ = nullptr;
    bool isAdsInit_ = false;
    bool canTriggerInterAd_ = false;
    bool isInterAdPaused_ = false;
    bool isIdleTimerStarted_ = false;
    bool isBannerLoaded_ = false;
    bool isRewardedAdsReady_ = false;
    float _cachedTimeScale = 1;
    int gameTimeStopDepth_ = 0;
    bool _isStarted = false;
    // Never, until focus is first lost.
    Clock::time_point _lastDateTime = Clock::time_point::min();
};

}  // namespace KivExtras::MonetizationSystems
