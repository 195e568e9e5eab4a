#include "core/util/ColorExtension.h"

namespace KivCore {

std::string ColorExtension::Colorize(std::string_view text, engine::Color color) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string hex;
    for (uint8_t channel : {color.R8(), color.G8(), color.B8(), color.A8()}) {
        hex += kHex[channel >> 4];
        hex += kHex[channel & 0xF];
    }
    return Colorize(text, "#" + hex);
}

std::string ColorExtension::Colorize(std::string_view text, std::string_view color) {
    std::string out = "<color=";
    out += color;
    out += '>';
    out += text;
    out += "</color>";
    return out;
}

}  // namespace KivCore
