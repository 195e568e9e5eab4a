#pragma once

#include <cstdint>
#include <string>

namespace outside {

// One value as a remote-configuration service hands it out: always text
// underneath, read in the form the caller asks for with the service's own
// conversions (an unreadable text reads as 0 or false).
struct RemoteConfigValue {
    enum class Source { Static, Default, Remote };

    std::string text;
    Source source = Source::Static;

    const std::string& AsString() const { return text; }
    int64_t AsLong() const;
    double AsDouble() const;
    bool AsBool() const;
};

}  // namespace outside
