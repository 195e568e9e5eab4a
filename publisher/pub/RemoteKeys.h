#pragma once

namespace KivExtras::PubSystem {

// Keys of the publisher events' remote switches; each is its own name.
struct RemoteKeys {
    RemoteKeys() = delete;

    static constexpr const char* StoreReviewShowLevelNumber = "StoreReviewShowLevelNumber";
    static constexpr const char* EnableInterAdOnNextLevelButtonClicked =
        "EnableInterAdOnNextLevelButtonClicked";
    static constexpr const char* EnableInterAdOnLevelCompleted = "EnableInterAdOnLevelCompleted";
    static constexpr const char* InterAdStartLevelNumber = "InterAdStartLevelNumber";
    static constexpr const char* EnableInterOnFailed = "EnableInterOnFailed";
    static constexpr const char* EnableTransactionEvents = "EnableTransactionEvents";
};

}  // namespace KivExtras::PubSystem
