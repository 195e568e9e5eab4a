#pragma once

#include <optional>
#include <string>

namespace KivExtras::MonetizationSystems {

// What a rewarded ad grants, told how the ad ended.
class IAdReward {
public:
    virtual ~IAdReward() = default;

    virtual void OnReward() = 0;
    virtual void OnRewardFailed() = 0;
    // The ad was closed early.
    virtual void OnRewardSkipped() = 0;
    // A name for reports; none when the reward has no name.
    virtual std::optional<std::string> GetRewardName() = 0;
    virtual float GetRewardAmount() = 0;
};

}  // namespace KivExtras::MonetizationSystems
