#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "outside/RemoteConfigValue.h"

namespace outside {

using RemoteDefault = std::variant<std::string, int64_t, double, bool>;

// A remote-configuration service: defaults registered by the game, values
// fetched from a server and made active on request. Every callback is run on
// the main thread.
class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    virtual void SetDefaults(std::vector<std::pair<std::string, RemoteDefault>> defaults,
                             std::function<void()> done) = 0;
    // A cache age of zero always asks the server.
    virtual void Fetch(double maxCacheAgeSeconds, std::function<void(bool ok, std::string error)> done) = 0;
    virtual void Activate(std::function<void(bool changed)> done) = 0;
    // The active value, else the default, else an empty static value.
    virtual RemoteConfigValue GetValue(std::string_view key) const = 0;
    virtual std::chrono::system_clock::time_point LastFetchTime() const = 0;
};

}  // namespace outside
