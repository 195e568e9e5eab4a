#pragma once

#include <cmath>
#include <limits>

#include "core/events/REvent.h"

namespace KivExtras {

// Defined with its values (Coin 0, Gem 1, Emerald 2) in services/stock/StockTypes.h.
enum class StockTypes : int;

struct StockREvents {
    StockREvents() = delete;

    // The currency facade reuses one object and refills it for every change;
    // subscribers read it during delivery and keep nothing.
    struct StockValueChangedREvent final : KivCore::REvent {
        StockValueChangedREvent(StockTypes stock, float unchanged, float changed) {
            SetValues(stock, unchanged, changed);
        }

        void SetValues(StockTypes stock, float unchanged, float changed) {
            StockType = stock;
            Delta = changed - unchanged;
            Value = changed < 0 ? 0 : changed;
            UnchangedValue = unchanged < 0 ? 0 : unchanged;
            RoundedValue = RoundHalfEven(Value);
            RoundedUnchangedValue = RoundHalfEven(UnchangedValue);
            RoundedDelta = RoundHalfEven(Delta);
        }

        StockTypes StockType{};
        float Value = 0;
        float UnchangedValue = 0;
        float Delta = 0;
        int RoundedValue = 0;
        int RoundedUnchangedValue = 0;
        int RoundedDelta = 0;

    private:
        // Halves go to the even neighbour; values beyond int clamp instead of
        // overflowing the conversion.
        static int RoundHalfEven(float v) {
            if (std::isnan(v)) return 0;
            float r = std::nearbyint(v);
            if (r >= 2147483648.0f) return std::numeric_limits<int>::max();
            if (r < -2147483648.0f) return std::numeric_limits<int>::min();
            return static_cast<int>(r);
        }
    };

    // Reused like the change message.
    struct StockOutREvent final : KivCore::REvent {
        StockOutREvent(StockTypes stock, float remaining) { SetValues(stock, remaining); }
        void SetValues(StockTypes stock, float remaining) {
            StockType = stock;
            RemainingAmount = remaining;
        }
        StockTypes StockType{};
        float RemainingAmount = 0;
    };

    struct StockInitREvent final : KivCore::REvent {
        StockInitREvent(StockTypes stock, float value, float roundedValue)
            : StockType(stock), Value(value), RoundedValue(roundedValue) {}
        StockTypes StockType;
        float Value;
        float RoundedValue;
    };
};

}  // namespace KivExtras
