/*
 * Holds the lookup strings of remote settings as compile-time constants in a type that cannot be
 * instantiated. A constant may be renamed freely within the code, but its string is the key
 * itself: changing it makes a lookup ask for a different setting. No types, defaults or units are
 * recorded here beyond what a string happens to say.
 */
#pragma once

namespace KivExtras::MonetizationSystems {

// Remote keys of the monetization layer. Only the ad scheduler's and the
// banner's keys are read; the others are kept for the remote console's sake.
struct MonetizationRemoteKeys {
    MonetizationRemoteKeys() = delete;

    static constexpr const char* InterAdTriggerTime = "mt_inter_ad_trigger_time";
    static constexpr const char* InterAdIdleTriggerTime = "mt_inter_ad_idle_trigger_time";
    static constexpr const char* InterAdTriggerInstantPlayThreshold =
        "mt_inter_ad_trigger_instant_play_threshold";
    static constexpr const char* EnableAdTriggerPoints = "mt_enable_ad_trigger_points";
    static constexpr const char* EnableInterAdTriggerInstantPlay = "mt_enable_inter_ad_trigger_instant_play";
    static constexpr const char* EnableGodMode = "mt_enable_ads_god_mode";
    static constexpr const char* EnableBannerAd = "mt_enable_banner_ad";
    static constexpr const char* DestroyAds = "mt_destroy_ads";
    // The string states the unit, seconds, which the constant's name leaves out.
    static constexpr const char* AdsFocusOutDuration = "mt_focus_out_duration_seconds";
    static constexpr const char* EnableBannerCanvas = "mt_enable_banner_canvas";

    static constexpr const char* DelayFirstLoadingDuration = "mt_delay_first_loading_duration";
    static constexpr const char* DelayAdsInitDuration = "mt_delay_ads_init_duration";
    static constexpr const char* EnableAdsDebug = "mt_enable_ads_debug";
    static constexpr const char* EnableInterAdOnAdTriggerPoint = "mt_enable_inter_ad_on_ad_trigger_point";
    // These two are different keys from the StoreReviewShowLevelNumber pair below, whose strings
    // share the same "mt_rate_us" beginning; a prefix match would mix them up.
    static constexpr const char* RateUsShowLevel = "mt_rate_us_show_level";
    static constexpr const char* RateUsShowLevel2 = "mt_rate_us_show_level_2";
    static constexpr const char* EnableInterAdOnNextLevelButtonClicked =
        "mt_enable_inter_ad_on_next_level_button_clicked";
    static constexpr const char* EnableInterAdOnLevelCompleted = "mt_enable_inter_ad_on_level_completed";
    static constexpr const char* InterAdStartLevelNumber = "mt_start_all_inter_ads_level_number";
    // The string is shorter than the name suggests, so search by the string when tracing a remote
    // value to its constant.
    static constexpr const char* StoreReviewShowLevelNumber = "mt_rate_us";
    static constexpr const char* StoreReviewShowLevelNumber2 = "mt_rate_us_2";
    // The string speaks of a tutorial duration and not of a start time.
    static constexpr const char* InterAdStartTime = "mt_ads_tutorial_duration";
    static constexpr const char* DisableRewardedInterReset = "mt_disable_rewarded_inter_reset";
    static constexpr const char* ResetInterAfterShown = "mt_reset_inter_after_shown";
};

}  // namespace KivExtras::MonetizationSystems
