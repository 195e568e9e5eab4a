#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "core/util/Errors.h"

namespace KivCore {

// Inline sprite tags of the rich-text renderer: <sprite name="coin">.
class SpriteHelper {
public:
    static std::string Str;

    static std::string GetSpriteText(std::string_view itemName);

    // Takes the currency enumeration of the stock system (Coin 0, Gem 1,
    // Emerald 2), which lives in a layer above this one.
    template <class StockTypes>
    requires std::is_enum_v<StockTypes>
    static std::string GetStockSpriteName(StockTypes stockType) {
        return StockSpriteName(static_cast<long long>(stockType));
    }
    template <class StockTypes>
    requires std::is_enum_v<StockTypes>
    static std::string GetStockSpriteText(StockTypes stockType) {
        return GetSpriteText(GetStockSpriteName(stockType));
    }

    // There is no random sprite: always null.
    static const std::string* GetRandomSprite() { return nullptr; }

private:
    static std::string StockSpriteName(long long stockType);
};

}  // namespace KivCore
