/*
 * Runs the interstitial, rewarded and banner ads over the outside mediation service. Initialize
 * registers the revenue handlers and starts the service; once that answers, the handlers for each
 * format are set and the first ads are loaded. From then on the handlers keep the cycle going: a
 * closed or undisplayable ad triggers the next load, and a failed load triggers a delayed retry.
 * Static state links the calls: the earliest time for the next interstitial, a retry count per
 * full-screen format, the one pending rewarded receiver and the game-time holds.
 */
#include "publisher/sdk/MediationHelper.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/app/ProcessState.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/scene/World.h"
#include "outside/OutsideServices.h"
#include "publisher/monetization/AdsManager.h"
#include "publisher/sdk/CoreAnalyticsHelper.h"
#include "publisher/sdk/CorvaneAppManager.h"
#include "publisher/sdk/CorvaneMediation.h"
#include "publisher/sdk/CorvaneSettings.h"

namespace Corvane_SDK {
namespace {

using outside::AdFormat;
using outside::AdInfo;

// Lives in the preferences, so the longer initial wait ends with the first interstitial ever shown
// and not once per run.
constexpr const char* kFirstInterstitialKey = "CorvaneSDKIsFirstTimeInterstitialShowed";

outside::AdMediation& Ads() {
    return outside::OutsideServices::Ads();
}

// Gives the shortest text that reads back as the same float, 12.5 as "12.5" where std::to_string
// gives "12.500000"; the latter is only the fallback.
std::string FloatText(float value) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::to_string(value);
}

// Reloads after a failure wait on real time: the game clock stands still
// while the popups that offer rewarded ads are open.
void CallLater(double seconds, void (*load)()) {
    engine::World* world = engine::World::Current();
    // Without a world there is nothing to schedule on, and the retry is dropped.
    if (!world) return;
    engine::LifeLink host = CorvaneAppManager::Instance ? engine::LifeLink(CorvaneAppManager::Instance.Get())
                                                        : engine::LifeLink();
    world->Get<engine::RoutineSystem>().CallAfterUnscaled(host, seconds, load);
}

}  // namespace

// A full-screen ad covers the game as the platform's own ad screen would
// pause it: nothing of the game may run or pay out behind it. One hold per
// format, so an ad that fails to show over another lifts only its own.
void MediationHelper::HoldGameTime(AdFormat format, bool hold) {
    using KivExtras::MonetizationSystems::AdsManager;
    auto& held = _gameTimeHolder[format == AdFormat::Rewarded ? 1 : 0];
    if (hold) {
        // A repeated hold does not stack, so one release is enough. Without an AdsManager the slot
        // stays empty and the later release does nothing.
        if (held || !AdsManager::Instance) return;
        held = AdsManager::Instance;
        held->StopGameTime();
        return;
    }
    // Releases the manager that was stopped, taken from the slot and not from Instance, so stop
    // and start stay paired even if Instance has changed. Releasing a format that holds nothing is
    // harmless, which lets the failure and close handlers call this without a check.
    if (auto* ads = held.Get()) ads->StartGameTime();
    held.Reset();
}

double MediationHelper::Now() {
    engine::World* world = engine::World::Current();
    return world ? world->GetTime().Now() : 0.0;
}

// Fetches the instance anew on each call and falls back to default-constructed settings, so
// callers need no null check. The fallback is static, which keeps the returned reference valid.
const CorvaneSettings& MediationHelper::Settings() {
    static const CorvaneSettings kDefaults;
    _settings = CorvaneSettings::Instance();
    return _settings ? *_settings : kDefaults;
}

bool MediationHelper::IsFirstTimeInterstitialShowed() {
    return engine::Preferences::Default().GetInt(kFirstInterstitialKey, 0) == 1;
}

void MediationHelper::SetIsFirstTimeInterstitialShowed(bool showed) {
    engine::Preferences::Default().SetInt(kFirstInterstitialKey, showed ? 1 : 0);
}

// Doubles with each failure and stops growing at 64 seconds: attempt 1 gives 2, attempt 3 gives 8,
// attempt 6 and later give 64. The cap also keeps the shift within the range of int. The attempt
// must not be negative.
double MediationHelper::RetryDelaySeconds(int attempt) {
    return static_cast<double>(1 << std::min(6, attempt));
}

void MediationHelper::Initialize(std::function<void()> callback) {
    if (_isInitialized) {
        engine::Log::Warning("[AdManager] Initialize() already called. Skipping duplicate init.");
        return;
    }
    // Set before the service answers, so a second call made meanwhile is turned away too. The
    // callback of such a call is dropped without being run.
    _isInitialized = true;
    RefreshInterTimer();
    // Registered before the start, so revenue is reported from the first ad on.
    for (AdFormat format : {AdFormat::Banner, AdFormat::Rewarded, AdFormat::Interstitial})
        Ads().SetRevenueHandler(format, OnAdRevenuePaidEvent);
    Ads().Start([callback = std::move(callback)] {
        engine::Log::Info("[AdManager] Mediation SDK initialized.");
        // The formats are set up inside the answer because each setup begins loading at once. The
        // caller's callback runs last, when the loads have been requested but need not have
        // finished.
        SetUpInterstitials();
        SetUpRewardedAds();
        SetUpBanner();
        const CorvaneSettings& settings = Settings();
        outside::OutsideServices::AttributionService().Start(settings.AppToken(), true,
                                                             CorvaneMediation::AttributionChanged);
        if (callback) callback();
    });
}

void MediationHelper::SetUpInterstitials() {
    outside::AdFormatHandlers handlers;
    handlers.loaded = [](const std::string&, const AdInfo&) {
        engine::Log::Info("Inter Loaded");
        // A success ends the series of failures, so the next failure waits 2 seconds again.
        _interstitialRetryAttempt = 0;
    };
    handlers.loadFailed = [](const std::string&, const std::string& error) { OnLoadFailed(false, error); };
    handlers.displayFailed = [](const std::string&, const std::string& error, const AdInfo&) {
        engine::Log::Info("Interstitial failed to display with error code: " + error);
        HoldGameTime(AdFormat::Interstitial, false);
        LoadInterstitial();
    };
    handlers.hidden = [](const std::string&, const AdInfo&) {
        engine::Log::Info("Interstitial dismissed");
        // Lifts the hold taken in ShowInterstitial and fetches the next ad straight away, since
        // the one just closed is used up.
        HoldGameTime(AdFormat::Interstitial, false);
        LoadInterstitial();
    };
    Ads().SetHandlers(AdFormat::Interstitial, std::move(handlers));
    LoadInterstitial();
}

void MediationHelper::SetUpRewardedAds() {
    outside::AdFormatHandlers handlers;
    handlers.loaded = [](const std::string&, const AdInfo&) {
        engine::Log::Info("Rewarded Loaded");
        _rewardedRetryAttempt = 0;
    };
    handlers.loadFailed = [](const std::string&, const std::string& error) { OnLoadFailed(true, error); };
    handlers.displayFailed = [](const std::string&, const std::string& error, const AdInfo&) {
        engine::Log::Info("Rewarded ad failed to display with error code: " + error);
        // The caller would otherwise wait for an answer that never comes.
        AnswerRewarded(false);
        HoldGameTime(AdFormat::Rewarded, false);
        LoadRewardedAd();
    };
    handlers.displayed = [](const std::string&, const AdInfo&) {
        engine::Log::Info("Rewarded ad displayed");
    };
    handlers.clicked = [](const std::string&, const AdInfo&) { engine::Log::Info("Rewarded ad clicked"); };
    handlers.hidden = [](const std::string&, const AdInfo&) {
        // After an earned reward the receiver is already cleared and this does nothing; it answers
        // false only when the ad closes with the receiver still waiting.
        AnswerRewarded(false);
        engine::Log::Info("Rewarded ad dismissed");
        HoldGameTime(AdFormat::Rewarded, false);
        LoadRewardedAd();
    };
    handlers.rewardReceived = [](const std::string&, const AdInfo&) {
        AnswerRewarded(true);
        // An earned reward restarts the interstitial wait, so the player does not get a second
        // full-screen ad right after it.
        RefreshInterTimer();
        engine::Log::Info("Rewarded ad received reward");
    };
    Ads().SetHandlers(AdFormat::Rewarded, std::move(handlers));
    LoadRewardedAd();
}

void MediationHelper::SetUpBanner() {
    const CorvaneSettings& settings = Settings();
    // Without the banner setting no banner is created at all.
    if (!settings.isUsingBanner) return;
    Ads().CreateBanner(settings.BannerId());
    Ads().SetBannerBackground(settings.BannerId(), engine::Color(1, 1, 1, 0));
}

void MediationHelper::OnLoadFailed(bool rewarded, const std::string& errorCode) {
    int& attempt = rewarded ? _rewardedRetryAttempt : _interstitialRetryAttempt;
    // Counted up before the delay is computed, so the first failure passes 1 and waits 2 seconds,
    // not 1.
    ++attempt;
    double delay = RetryDelaySeconds(attempt);
    engine::Log::Info(std::string(rewarded ? "Rewarded Load failed: " : "Inter Load failed: ") + errorCode +
                      "\nRetrying in " + std::to_string(static_cast<int>(delay)) + "s...");
    // Each format has its own count and load function, so trouble with one does not slow down the
    // other.
    CallLater(delay, rewarded ? &LoadRewardedAd : &LoadInterstitial);
}

void MediationHelper::LoadInterstitial() {
    engine::Log::Info("Inter Loading...");
    Ads().Load(AdFormat::Interstitial, Settings().InterstitialId());
}

void MediationHelper::LoadRewardedAd() {
    engine::Log::Info("Rewarded Loading...");
    Ads().Load(AdFormat::Rewarded, Settings().RewardedId());
}

// Sets the earliest time for the next interstitial, counted from now. With the default settings a
// start at 5 allows the first one after 125 (5 + 120); shown at 130, it puts the next one after
// 220 (130 + 90).
void MediationHelper::RefreshInterTimer() {
    const CorvaneSettings& settings = Settings();
    int wait = IsFirstTimeInterstitialShowed() ? settings.InterstitialInterval
                                               : settings.InitialInterstitialDuration;
    _nextInterstitialTime = static_cast<float>(Now() + wait);
}

void MediationHelper::ShowInterstitial(const std::string& placement) {
    float now = static_cast<float>(Now());
    std::string unit = Settings().InterstitialId();
    // The time must have passed, not merely been reached. Both sides are floats, so they are
    // compared at the same precision.
    if (_nextInterstitialTime < now && Ads().IsReady(AdFormat::Interstitial, unit)) {
        // Has to come before RefreshInterTimer, which reads this flag; the other way round the
        // first interstitial would be followed by the long initial wait once more.
        SetIsFirstTimeInterstitialShowed(true);
        RefreshInterTimer();
        engine::Log::Info("Inter Showing");
        // Taken before Show, so a display failure reported during that call already finds a hold
        // to lift.
        HoldGameTime(AdFormat::Interstitial, true);
        Ads().Show(AdFormat::Interstitial, unit, placement);
        return;
    }
    engine::Log::Info("Inter Ad not ready\nTime left: " + FloatText(_nextInterstitialTime - now));
}

void MediationHelper::AnswerRewarded(bool rewarded) {
    // Cleared before the call, so a caller that asks for another ad from its
    // callback keeps the new receiver.
    auto callback = std::exchange(_rewardedCallback, nullptr);
    if (callback) callback(rewarded);
}

void MediationHelper::ShowRewarded(const std::string& placement, std::function<void(bool)> rewardedCallback) {
    if (_rewardedCallback) {
        // One rewarded ad at a time: the ad on screen keeps its receiver, so
        // the player who watches it to the end gets the reward, and this
        // request is refused at once rather than left without an answer.
        engine::Log::Info("Rewarded Ad refused: another one is showing (" + placement + ")");
        if (rewardedCallback) rewardedCallback(false);
        return;
    }
    // Stored before Show, because the handlers answer through this slot. Without a ready ad the
    // same slot is answered with false below, so the receiver can run before this function
    // returns.
    _rewardedCallback = std::move(rewardedCallback);
    std::string unit = Settings().RewardedId();
    if (Ads().IsReady(AdFormat::Rewarded, unit)) {
        engine::Log::Info("Rewarded Showing : " + placement);
        HoldGameTime(AdFormat::Rewarded, true);
        Ads().Show(AdFormat::Rewarded, unit, placement);
        return;
    }
    AnswerRewarded(false);
    engine::Log::Info("Rewarded Ad not ready");
}

void MediationHelper::ShowBanner() {
    Ads().ShowBanner(Settings().BannerId());
}

void MediationHelper::HideBanner() {
    Ads().HideBanner(Settings().BannerId());
}

// Reports each paid impression twice, to the attribution service and to the core analytics. The
// record takes the unit id from adInfo, the analytics call the one passed to the handler.
void MediationHelper::OnAdRevenuePaidEvent(const std::string& adUnitID, const AdInfo& adInfo) {
    outside::AdRevenueRecord record{"applovin_max_sdk", adInfo.revenue,  "USD",
                                    adInfo.networkName, adInfo.adUnitId, adInfo.placement};
    outside::OutsideServices::AttributionService().TrackAdRevenue(record);
    CoreAnalyticsHelper::OnAdImpressed(adInfo.revenue, adUnitID, adInfo.networkName, adInfo.placement, "USD");
}

void MediationHelper::ResetForTests() {
    _nextInterstitialTime = 0;
    _settings = nullptr;
    _interstitialRetryAttempt = 0;
    _rewardedRetryAttempt = 0;
    _isInitialized = false;
    // A waiting receiver is dropped without an answer, and the holds below are forgotten without
    // restarting game time.
    _rewardedCallback = nullptr;
    for (auto& held : _gameTimeHolder) held.Reset();
}

}  // namespace Corvane_SDK

ENGINE_PROCESS_STATE(4, "MediationHelper", [] { Corvane_SDK::MediationHelper::ResetForTests(); })
