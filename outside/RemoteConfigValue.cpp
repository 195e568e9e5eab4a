/*
 * Converts the text of a configuration value to a number or a truth value without ever throwing
 * for bad input. Each conversion ignores surrounding white space and falls back to 0 or false.
 */
#include "outside/RemoteConfigValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace outside {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

int64_t RemoteConfigValue::AsLong() const {
    std::string_view s = Trim(text);
    // std::from_chars does not accept a leading plus, so "+12" needs it removed.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int64_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be used up: "12abc", "3.5" and a number too large for int64_t all give
    // 0.
    return ec == std::errc() && end == s.data() + s.size() ? v : 0;
}

double RemoteConfigValue::AsDouble() const {
    std::string_view s = Trim(text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && end == s.data() + s.size() ? v : 0;
}

bool RemoteConfigValue::AsBool() const {
    std::string s = Lower(Trim(text));
    return s == "true" || s == "1" || s == "yes" || s == "y" || s == "on" || s == "t";
}

}  // namespace outside
