#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ports/PublisherPort.h"
#include "tests/support/PubEventText.h"

namespace boostertest {

// A publisher stand-in: rewarded ads answer `grant` at once, or are held for
// the test to answer; every call is written down.
class RewardPort : public KivCore::IPublisherPort {
public:
    bool grant = false;
    bool hold = false;
    std::vector<std::string> placements;
    std::vector<std::string> unlocks;
    std::vector<int> unlockLevels;
    std::vector<std::string> pubEvents;  // key and parameters, as PubEventText writes them
    std::vector<std::function<void(bool)>> pending;

    void ShowRewarded(const std::string& placement, std::function<void(bool)> callback) override {
        placements.push_back(placement);
        if (hold)
            pending.push_back(std::move(callback));
        else if (callback)
            callback(grant);
    }
    void PubEvent(const std::string& key, const KivCore::PubParams& params) override {
        pubEvents.push_back(testsupport::PubEventText(key, params));
    }
    void Unlock(const std::string& id, bool isRv, bool isIap, int uniqueId, int levelIndex, int taskIndex,
                int day) override {
        unlocks.push_back(id);
        unlockLevels.push_back(levelIndex);
        EXPECT_TRUE(isRv);
        EXPECT_FALSE(isIap);
        EXPECT_EQ(uniqueId + taskIndex + day, 0);
    }
    void Answer(bool granted) {
        auto callbacks = std::move(pending);
        pending.clear();
        for (auto& callback : callbacks) callback(granted);
    }

    // Installs a fresh port for the scope of a test.
    static std::shared_ptr<RewardPort> Install() {
        auto port = std::make_shared<RewardPort>();
        KivCore::PublisherPort::Install(port);
        return port;
    }
};

}  // namespace boostertest
