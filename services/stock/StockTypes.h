#pragma once

namespace KivExtras {

// The integer value is also the row key of the stock record.
enum class StockTypes : int {
    Coin = 0,
    Gem = 1,
    Emerald = 2,
};

inline constexpr int StockTypesCount = 3;

}  // namespace KivExtras
