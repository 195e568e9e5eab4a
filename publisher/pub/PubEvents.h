#pragma once

#include <cstdint>
#include <string>

#include "core/ports/PubParams.h"
#include "core/util/Decimal.h"
#include "services/stock/StockTypes.h"

namespace KivExtras::PubSystem {

// The bag belongs to the port, so the layers below can fill it.
using PubParams = KivCore::PubParams;

// The game's face toward the publisher layer: level progress, custom events
// and the one-time store-review prompt, without knowing which services sit
// behind. Level indices are the 0-based stage indices.
class PubEvents {
public:
    PubEvents() = delete;

    static constexpr const char* CurrentLevelKey = "CURRENT_LEVEL";
    static constexpr const char* RateUsKey = "RateUs";
    static constexpr const char* RateMeRunnerObjectName = "AndroidRateMeRunner";

    // Remote switches for callers; only EnableTransactionEvents is read here.
    static bool EnableInterAdOnNextButtonClicked();
    static bool EnableInterAdOnLevelCompleted();
    static int InterAdStartLevelNumber();
    static bool EnableInterOnFailed();
    static bool EnableTransactionEvents();

    // Each stores the 1-based level number under "CURRENT_LEVEL" and reports
    // the level to the core analytics service.
    static void LevelStarted(int levelIndex);
    static void LevelCompleted(int levelIndex);
    static void LevelFailed(int levelIndex);

    // "Level" followed by the 0-based index: the id ending in 0 goes with level 1.
    static std::string GetUniqueLevelID(int levelIndex);

    // Opens the store-review prompt unless it was opened before on this
    // installation; true when it opened it now.
    static bool TryRateUs();
    static void RateUs();

    // Custom events reach no service in this build; callers still name them.
    static void PubEvent(const std::string& key);
    static void PubEvent(const std::string& key, const PubParams& params);

    static void TransactionEvent(StockTypes currencyType, const KivCore::Decimal& amount,
                                 const KivCore::Decimal& finalAmount, const std::string& sourceName,
                                 bool hasLog);
    static void TransactionEvent(StockTypes currencyType, int64_t amount, int64_t finalAmount,
                                 const std::string& sourceName);

    static void CheckLevelCompletedInterAd(int levelIndex);
    static void AttributionLevelEvent();

private:
    static void StoreCurrentLevel(int levelIndex);
};

}  // namespace KivExtras::PubSystem
