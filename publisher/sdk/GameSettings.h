#pragma once

namespace Corvane_SDK {

// The ad switches and intervals that the remote configuration delivers, kept
// in the preferences, with in-memory copies made by LoadFromCache; and the
// two start-up flags the loading screen waits for.
class GameSettings {
public:
    static constexpr const char* InterstitialIntervalKey = "interstitial_interval_sec";
    static constexpr const char* FirstInterstitialIntervalKey = "FirstInterstitialIntervalKey";
    static constexpr const char* IsInterActiveKey = "interactivekey";
    static constexpr const char* IsBannerActiveKey = "banneractivekey";

    static int InterstitialIntervalSecData();
    static void SetInterstitialIntervalSecData(int seconds);
    static int FirstInterstitialIntervalSecData();
    static void SetFirstInterstitialIntervalSecData(int seconds);
    static bool IsInterActive();
    static void SetIsInterActive(bool active);
    static bool IsBannerActive();
    static void SetIsBannerActive(bool active);

    static inline float InterstitialIntervalSec = 0;
    static inline float FirstInterstitialIntervalSec = 0;
    static inline bool IsInterActived = false;
    static inline bool IsBannerActived = false;

    static inline bool IsAttCompleted = false;
    static inline bool IsHelpersInitialized = false;

    // Banner switch, interstitial switch, interval, first interval, in that order.
    static void LoadFromCache();

    // Tests only: the in-memory values and flags back to their start.
    static void ResetForTests();
};

}  // namespace Corvane_SDK
