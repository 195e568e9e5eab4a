#pragma once

#include <charconv>
#include <string>

#include "core/ports/PubParams.h"

namespace testsupport {

// A publisher event as one comparable line: the key, then each parameter as
// name=value, integers first, then texts, then doubles, each kind by name.
inline std::string PubEventText(const std::string& key, const KivCore::PubParams& params) {
    std::string text = key;
    for (const auto& [name, value] : params.GetIntVals()) text += " " + name + "=" + std::to_string(value);
    for (const auto& [name, value] : params.GetStringVals()) text += " " + name + "=" + value;
    for (const auto& [name, value] : params.GetDoubleVals()) {
        char number[32];
        auto [end, ec] = std::to_chars(number, number + sizeof number, value);
        text += " " + name + "=" + (ec == std::errc() ? std::string(number, end) : std::string("?"));
    }
    return text;
}

}  // namespace testsupport
