/*
 * Builds the inline tag for a sprite name and maps a currency number to its sprite name; a number
 * outside 0 to 2 throws instead of giving a tag.
 */
#include "core/util/SpriteHelper.h"

namespace KivCore {

std::string SpriteHelper::Str;

// The text is assembled in Str but returned as a copy, so a later call leaves earlier results
// alone.
std::string SpriteHelper::GetSpriteText(std::string_view itemName) {
    Str.clear();
    Str += "<sprite name=\"";
    Str += itemName;
    Str += "\">";
    return Str;
}

std::string SpriteHelper::StockSpriteName(long long stockType) {
    switch (stockType) {
        case 0:
            return "coin";
        case 1:
            return "gem";
        case 2:
            return "emerald";
        default:
            throw ArgumentOutOfRangeError("stockType", std::to_string(stockType),
                                          "Specified argument was out of the range of valid values.");
    }
}

}  // namespace KivCore
