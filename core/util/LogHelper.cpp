#include "core/util/LogHelper.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <regex>
#include <vector>

namespace KivCore::Common::KivLogger {
namespace {

// The engine writes colour values as RGBA(r, g, b, a). std::regex has no named
// groups, so the white-space groups are plain ones and the four numbers sit at
// groups 2, 4, 6 and 8.
const std::regex& ColorText() {
    static const std::regex re(
        R"(RGBA?\((\s*)([01]\.?\d*?),(\s*)([01]\.?\d*?),(\s*)([01]\.?\d*?),(\s*)([01]\.?\d*?)\))",
        std::regex::ECMAScript | std::regex::icase);
    return re;
}
// Splits at each colour text, keeping "(r, g, b, a)" and "(r, g, b, a" as pieces.
const std::regex& ColorSplit() {
    static const std::regex re(R"(RGBA(([^)]+)\)))");
    return re;
}
const std::regex& ColorPiece() {
    static const std::regex re(
        R"(\((\s*)([01]\.?\d*?),(\s*)([01]\.?\d*?),(\s*)([01]\.?\d*?),(\s*)([01]\.?\d*?))");
    return re;
}

// Point as the decimal separator whatever the locale.
float ParseNumber(const std::string& text) {
    float value = 0;
    std::string t = text;
    if (!t.empty() && t.back() == '.') t.pop_back();
    std::from_chars(t.data(), t.data() + t.size(), value);
    return value;
}

int Channel(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    return static_cast<int>(std::nearbyint(v * 255.0f));
}

}  // namespace

const engine::Color LogHelper::TitleColor{1.0f, 0.52f, 0.0f, 1.0f};

std::string LogHelper::GetColor(engine::Color color) {
    char buffer[9];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", Channel(color.r), Channel(color.g),
                  Channel(color.b), Channel(color.a));
    return buffer;
}

std::string LogHelper::GetMessage(std::string_view str) {
    return "<color=#" + GetColor(TitleColor) + "> <<" + std::string(Title) + ">> </color> " +
           GetColoredMessage(str);
}

std::string LogHelper::GetMessage(std::string_view str, engine::Color color) {
    return "<color=#" + GetColor(TitleColor) + "> <<" + std::string(Title) + ">> </color>" +
           GetBaseMessage(str, color);
}

std::string LogHelper::GetBaseMessage(std::string_view str, engine::Color color) {
    return "<color=#" + GetColor(color) + ">" + std::string(str) + "</color>";
}

std::string LogHelper::GetColoredMessage(std::string_view str) {
    const std::string text(str);
    std::vector<engine::Color> colors;
    for (std::sregex_iterator it(text.begin(), text.end(), ColorText()), end; it != end; ++it) {
        const std::smatch& m = *it;
        colors.emplace_back(ParseNumber(m[2]), ParseNumber(m[4]), ParseNumber(m[6]), ParseNumber(m[8]));
    }
    if (colors.empty()) return text;

    // Split as a regex split with captures does: the text before each match,
    // then every captured group, and the rest after the last match.
    std::vector<std::string> pieces;
    auto last = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), ColorSplit()), end; it != end; ++it) {
        const std::smatch& m = *it;
        pieces.emplace_back(last, m[0].first);
        for (size_t g = 1; g < m.size(); ++g)
            if (m[g].matched) pieces.push_back(m[g].str());
        last = m[0].second;
    }
    pieces.emplace_back(last, text.cend());

    std::string out;
    size_t i = 0;
    for (const std::string& piece : pieces) {
        if (piece.empty() || std::regex_search(piece, ColorPiece())) continue;
        out += GetBaseMessage(piece, colors[i]);
        if (i + 1 < colors.size()) ++i;
    }
    return out;
}

}  // namespace KivCore::Common::KivLogger
