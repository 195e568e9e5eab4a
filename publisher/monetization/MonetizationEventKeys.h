/*
 * Keeps event names as compile-time string constants, so that code sending or matching an event
 * shares one spelling; the deleted constructor leaves the struct as a mere scope.
 */
#pragma once

namespace KivExtras::MonetizationSystems {

// Analytics event names of the monetization layer.
struct MonetizationEventKeys {
    MonetizationEventKeys() = delete;

    static constexpr const char* BannerAdStatus = "banner_ad_status";
    static constexpr const char* InterAdStatus = "inter_ad_status";
    static constexpr const char* InterAdImpression = "inter_ad_impression";
    static constexpr const char* RewardedAdStatus = "rewarded_ad_status";
    static constexpr const char* InterTimerDebug = "inter_timer";
    static constexpr const char* OnRewardedGroundPurchased = "rw_ground_purchase";
    static constexpr const char* RateUs = "rate_us";
    static constexpr const char* RateUs2 = "rate_us_2";
    // Failure and skipping have separate names, like the separate outcomes of IAdReward.
    static constexpr const char* RewardedFailed = "rewarded_failed";
    static constexpr const char* RewardedSkipped = "rewarded_skipped";
};

}  // namespace KivExtras::MonetizationSystems
