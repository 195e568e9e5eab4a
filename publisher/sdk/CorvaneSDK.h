#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "outside/RemoteConfigService.h"

namespace Corvane_SDK {

// The publisher layer's one entry point for the game: ads, level and
// play-time analytics, and typed remote values.
class CorvaneSDK {
public:
    CorvaneSDK() = delete;

    // Shown only once the interstitial interval has run out and an ad is loaded.
    static void ShowInterstitial(const std::string& placementName);
    // The callback gets true when the reward is earned, false when no ad is
    // ready (before this returns) or the ad closes early. It runs on the main thread.
    static void ShowRewarded(const std::string& placementName, std::function<void(bool)> rewardedCallback);
    static void ShowBanner();
    static void HideBanner();

    static void SendLevelStartEvent(const std::string& level_unique_id, int level_index, int attempt_id,
                                    float current_currency, int current_energy);
    static void SendLevelCompleteEvent(const std::string& level_unique_id, int level_index, int attempt_id,
                                       float current_currency, int current_energy);
    static void SendLevelFailEvent(const std::string& level_unique_id, int level_index, int attempt_id,
                                   float current_currency, int current_energy);
    // duration: minutes of play.
    static void SendGameplayTimeEvent(int duration);

    // Each answers its empty value (and logs a warning) until the remote
    // configuration has been fetched.
    static std::optional<outside::RemoteConfigValue> GetRemoteConfigDataAsObject(const std::string& dataID);
    static std::string GetRemoteConfigDataAsString(const std::string& dataID);
    static int64_t GetRemoteConfigDataAsLong(const std::string& dataID);
    // The low 32 bits of the value, sign-extended.
    static int64_t GetRemoteConfigDataAsInteger(const std::string& dataID);
    static double GetRemoteConfigDataAsDouble(const std::string& dataID);
    // The value rounded to single precision.
    static double GetRemoteConfigDataAsFloat(const std::string& dataID);
    static bool GetRemoteConfigDataAsBoolean(const std::string& dataID);
};

}  // namespace Corvane_SDK
