/*
 * Converts the text of one cell to a number or truth value, giving an empty optional unless the
 * whole trimmed text fits. The float and double parsers share one template built on from_chars,
 * while integers are read digit by digit, so neither depends on the locale's number format.
 */
#include "tools/SheetCell.h"

#include <cctype>
#include <charconv>
#include <string>

namespace KivCore {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

template <class F>
std::optional<F> ParseReal(std::string_view s) {
    // A copy is needed because commas are rewritten in place: "1,5" reads as 1.5, while "1,234.5"
    // turns into 1.234.5 and is refused because from_chars stops at the second point.
    std::string text(SheetCell::Trim(s));
    for (char& c : text)
        if (c == ',') c = '.';
    std::string_view body = text;
    bool negative = false;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    // from_chars takes no sign of its own, and a second sign is no number.
    if (body.empty() || body[0] == '+' || body[0] == '-') return std::nullopt;
    F value{};
    auto [end, ec] =
        std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != body.data() + body.size()) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace

// The result is a view into the caller's text, so it stays valid only as long as that text does.
std::string_view SheetCell::Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

bool SheetCell::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::optional<int32_t> SheetCell::ParseInt32(std::string_view s) {
    std::string_view text = Trim(s);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // The limit is one above INT32_MAX so that -2147483648 gets through before its sign is
        // applied; a positive 2147483648 is refused by the range check afterwards. Stopping here
        // also keeps a long digit string from overflowing value.
        if (value > int64_t{INT32_MAX} + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (!std::in_range<int32_t>(value)) return std::nullopt;
    return static_cast<int32_t>(value);
}

std::optional<bool> SheetCell::ParseBool(std::string_view s) {
    std::string_view text = Trim(s);
    if (EqualsIgnoreCase(text, "true")) return true;
    if (EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

std::optional<float> SheetCell::ParseFloat(std::string_view s) {
    return ParseReal<float>(s);
}
std::optional<double> SheetCell::ParseDouble(std::string_view s) {
    return ParseReal<double>(s);
}

}  // namespace KivCore
