#pragma once

#include <functional>
#include <vector>

#include "publisher/monetization/IAdReward.h"

namespace KivExtras::MonetizationSystems {

// A reward whose grant is bound in the editor; the bound actions fire on the
// first reward only.
class StoreAdReward : public IAdReward {
public:
    std::vector<std::function<void()>> OnRewardedSuccess;

    void OnReward() override;
    void OnRewardFailed() override {}
    void OnRewardSkipped() override {}
    std::optional<std::string> GetRewardName() override { return std::nullopt; }
    float GetRewardAmount() override { return 0; }
};

}  // namespace KivExtras::MonetizationSystems
