/*
 * Counts time towards an interstitial, counts idle time beside it, and stops and restarts the
 * game's time scale. Nothing is counted until both StartAds and StartInterAdTimer have been
 * called. OnFrame then works out canTriggerInterAd_, which PlayInterAd requires and clears. The
 * time stop is independent of these timers and rests on a depth counter and one cached scale.
 */
#include "publisher/monetization/AdsManager.h"

#include "engine/app/ProcessState.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "publisher/monetization/GameLauncher.h"
#include "publisher/monetization/MonetizationRemoteKeys.h"
#include "publisher/pub/KRemote.h"

namespace KivExtras::MonetizationSystems {

using Keys = MonetizationRemoteKeys;
using PubSystem::KRemote;

float AdsManager::InterAdTriggerThreshold() const {
    return KRemote::GetRemoteFloat(Keys::InterAdTriggerTime, interAdTriggerThreshold);
}

float AdsManager::InterAdIdleThreshold() const {
    // There is no separate idle default: the trigger threshold serves both.
    return KRemote::GetRemoteFloat(Keys::InterAdIdleTriggerTime, interAdTriggerThreshold);
}

float AdsManager::InterAdTriggerInstantPlayThreshold() const {
    return KRemote::GetRemoteFloat(Keys::InterAdTriggerInstantPlayThreshold, interAdTriggerInstantThreshold);
}

bool AdsManager::EnableAdTriggerPoints() {
    return KRemote::GetRemoteBool(Keys::EnableAdTriggerPoints, false);
}

bool AdsManager::EnableAdTriggerInstantPlay() {
    return KRemote::GetRemoteBool(Keys::EnableInterAdTriggerInstantPlay, false);
}

bool AdsManager::EnableGodMode() {
    return KRemote::GetRemoteBool(Keys::EnableGodMode, false);
}

bool AdsManager::EnableBannerAds() {
    return KRemote::GetRemoteBool(Keys::EnableBannerAd, true);
}

bool AdsManager::DestroyAds() {
    return KRemote::GetRemoteBool(Keys::DestroyAds, false);
}

// In seconds, as OnFocusChanged compares it; the default is ten minutes.
int AdsManager::FocusOutDuration() {
    return KRemote::GetRemoteInt(Keys::AdsFocusOutDuration, 600);
}

// Ignores its argument and, unlike the overload without one, leaves canTriggerInterAd_ as it was
// until the next unpaused OnFrame works it out again.
void AdsManager::ResetInterAdTimer(const std::string&) {
    _interAdCurrentTimer = 0;
}

void AdsManager::ResetInterAdTimer() {
    _interAdCurrentTimer = 0;
    canTriggerInterAd_ = false;
}

void AdsManager::OnCreate() {
    // The check comes before Instance is assigned, so a rejected object never replaces the one in
    // use.
    if (DestroyAds() || Instance) {
        GetWorld().Destroy(&Owner());
        return;
    }
    Instance = this;
    Owner().SetSurvivesSceneLoads();
}

void AdsManager::OnFrame() {
    if (!isInterAdReady_ || !_isStarted) return;
    const float delta = GetWorld().GetTime().Delta();
    if (isIdleTimerStarted_) _interAdIdleTimer += delta;
    _interAdCurrentTimer += delta;
    // A pause holds back only the decision, not the timers. After 40 s of pause with a threshold
    // of 30, the first frame after resuming can trigger at once.
    if (isInterAdPaused_) return;

    const float threshold = InterAdTriggerThreshold();
    canTriggerInterAd_ = _interAdCurrentTimer >= threshold;
    // With a threshold of 30 this turns true once the timer passes 20, and stays true beyond 30
    // until the timer is reset.
    InterWillBeShown = threshold - _interAdCurrentTimer < 10;
    if (isIdleTimerStarted_ && canTriggerInterAd_ && _interAdIdleTimer >= InterAdIdleThreshold()) {
        PlayInterAd();
        // Cleared even when PlayInterAd refuses because of god mode, so the next try waits for a
        // full idle period again.
        _interAdIdleTimer = 0;
    }
}

void AdsManager::PlayInterAd() {
    if (!isInterAdReady_ || !canTriggerInterAd_ || EnableGodMode()) return;
    _interAdCurrentTimer = 0;
    canTriggerInterAd_ = false;
}

void AdsManager::PlayRewardedAd(IAdReward& reward) {
    currentAdReward_ = &reward;
    reward.OnReward();
}

void AdsManager::StopGameTime() {
    OnStopGameTime.Invoke();
    engine::Time& time = GetWorld().GetTime();
    // Only the outermost stop caches the scale; a nested one would cache the 0 set below. Two
    // stops from scale 1 take the depth to 2, and the second start brings 1 back.
    if (gameTimeStopDepth_++ == 0) _cachedTimeScale = time.Scale();
    time.SetScale(0);
    GameLauncher::SetGameStatus(true);
}

void AdsManager::StartGameTime() {
    if (gameTimeStopDepth_ == 0) return;
    // Runs for each matched start, inner ones included, while the scale returns only at depth 0.
    OnStartGameTime.Invoke();
    if (--gameTimeStopDepth_ > 0) return;
    // A popup that froze the game before the stop and closed during it has
    // already put its own scale back; the scale cached here is its frozen 0.
    engine::Time& time = GetWorld().GetTime();
    if (time.Scale() == 0) time.SetScale(_cachedTimeScale);
    GameLauncher::SetGameStatus(false);
}

void AdsManager::PlayBannerAd() {
    (void)EnableGodMode();
}

void AdsManager::StopBannerAd() {
    (void)EnableGodMode();
}

AdsManager::Clock::time_point AdsManager::CurrentTime() {
    return WallClock ? WallClock() : Clock::now();
}

void AdsManager::OnFocusChanged(bool focused) {
    if (!focused) {
        _lastDateTime = CurrentTime();
        return;
    }
    // Focus can arrive before it was ever lost. Subtracting the minimum time point would also
    // overflow.
    if (_lastDateTime == Clock::time_point::min()) return;
    // The cast drops fractions: 599.9 s away counts as 599 and stays below a limit of 600.
    const auto away = std::chrono::duration_cast<std::chrono::seconds>(CurrentTime() - _lastDateTime);
    if (away.count() >= FocusOutDuration()) _interAdCurrentTimer = 0;
}

}  // namespace KivExtras::MonetizationSystems

// Instance is static and not tied to a single world, so its reset is registered as process state.
ENGINE_PROCESS_STATE(4, "AdsManager", [] { KivExtras::MonetizationSystems::AdsManager::Instance.Reset(); })
