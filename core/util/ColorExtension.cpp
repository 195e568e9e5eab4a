/*
 * Wraps text in color tags and reads #RRGGBB text into a colour. The overload taking a Color
 * writes its channels as hex and passes the result to the text overload, which builds the tag.
 */
#include "core/util/ColorExtension.h"

#include <charconv>
#include <cstdint>

namespace KivCore {

std::string ColorExtension::Colorize(std::string_view text, engine::Color color) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string hex;
    for (uint8_t channel : {color.R8(), color.G8(), color.B8(), color.A8()}) {
        // High half first, and always two digits: a channel of 10 gives 0A.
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

bool ColorExtension::TryParseHex(std::string_view text, engine::Color& out) {
    if (text.size() != 7 || text[0] != '#') return false;
    uint32_t rgb = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data() + 1, end, rgb, 16);
    // from_chars stops at the first character that is no hex digit, so #12G456 yields a number but
    // leaves at short of end and is refused.
    if (error != std::errc() || at != end) return false;
    out = engine::Color::FromHex(rgb);
    return true;
}

}  // namespace KivCore
