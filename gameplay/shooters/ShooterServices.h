#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Project {

// What the shooters, slots, merge offer and upgrade buttons ask of systems
// built above them: rewarded ads, analytics and the publisher's events. Their
// owners install the calls at start-up; until then each answers as it does
// with no service present (a rewarded ad is not granted, nothing is sent).
struct ShooterServices {
    using RewardCallback = std::function<void(bool granted)>;
    using PubParams = std::vector<std::pair<std::string, std::string>>;

    static inline std::function<void(const std::string& placement, RewardCallback callback)> ShowRewarded;
    // Analytics: a slot unlocked, an upgrade bought, an advantage granted.
    static inline std::function<void(const std::string& id, bool isRewarded, int levelIndex)> Unlock;
    static inline std::function<void(const std::string& id, bool isRewarded, int levelIndex)> Upgrade;
    static inline std::function<void(const std::string& type, int amount, bool isRewarded, int levelIndex)>
        AdvantageGranted;
    static inline std::function<void(const std::string& key, const PubParams& params)> PubEvent;

    static void CallShowRewarded(const std::string& placement, RewardCallback callback) {
        if (ShowRewarded)
            ShowRewarded(placement, std::move(callback));
        else if (callback)
            callback(false);
    }
    static void CallUnlock(const std::string& id, bool isRewarded, int levelIndex) {
        if (Unlock) Unlock(id, isRewarded, levelIndex);
    }
    static void CallUpgrade(const std::string& id, bool isRewarded, int levelIndex) {
        if (Upgrade) Upgrade(id, isRewarded, levelIndex);
    }
    static void CallAdvantageGranted(const std::string& type, int amount, bool isRewarded, int levelIndex) {
        if (AdvantageGranted) AdvantageGranted(type, amount, isRewarded, levelIndex);
    }
    static void CallPubEvent(const std::string& key, const PubParams& params) {
        if (PubEvent) PubEvent(key, params);
    }
    static void ResetForTests() {
        ShowRewarded = nullptr;
        Unlock = nullptr;
        Upgrade = nullptr;
        AdvantageGranted = nullptr;
        PubEvent = nullptr;
    }
};

}  // namespace Project
