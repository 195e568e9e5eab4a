#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vec.h"

namespace KivCore {

class ColorStatic {
public:
    static constexpr const char* GreenKey = "green";
    static constexpr const char* BlueKey = "blue";
    static constexpr const char* RedKey = "red";
    static constexpr const char* WhiteKey = "white";
};

class ColorExtension {
public:
    // "<color=#RRGGBBAA>" + text + "</color>", channels clamped to [0, 1].
    static std::string Colorize(std::string_view text, engine::Color color);
    // The colour is used as given: a name, or a text that already has its '#'.
    static std::string Colorize(std::string_view text, std::string_view color);
    // "#RRGGBB", as data assets write colours; false (out untouched) for anything else.
    static bool TryParseHex(std::string_view text, engine::Color& out);
};

}  // namespace KivCore
