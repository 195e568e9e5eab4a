#pragma once

#include <map>
#include <string>

#include "outside/RemoteConfigService.h"

namespace outside {

// The local stand-in for the remote-configuration service: the "server"
// values are the members of a JSON object in a file of the data folder
// (strings, numbers and booleans; anything else is kept as its JSON text). A
// missing, unreadable or malformed file is a failed fetch, with the reason as
// its error, so the defaults stay in force.
class LocalRemoteConfig : public RemoteConfigService {
public:
    static constexpr const char* kFileName = "remote_config.json";

    explicit LocalRemoteConfig(double fetchSeconds = 0.2) : fetchSeconds_(fetchSeconds) {}

    void SetDefaults(std::vector<std::pair<std::string, RemoteDefault>> defaults,
                     std::function<void()> done) override;
    void Fetch(double maxCacheAgeSeconds, std::function<void(bool ok, std::string error)> done) override;
    void Activate(std::function<void(bool changed)> done) override;
    RemoteConfigValue GetValue(std::string_view key) const override;
    std::chrono::system_clock::time_point LastFetchTime() const override { return lastFetch_; }

private:
    double fetchSeconds_;
    std::map<std::string, std::string, std::less<>> defaults_;
    std::map<std::string, std::string, std::less<>> fetched_;
    std::map<std::string, std::string, std::less<>> active_;
    bool hasFetched_ = false;
    std::chrono::system_clock::time_point lastFetch_{};
};

}  // namespace outside
