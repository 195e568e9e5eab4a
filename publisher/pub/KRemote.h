#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace KivExtras::PubSystem {

// Remote-tunable values by key, each read with the caller's default. Nothing
// fills the tables in this build, so the defaults at the call sites are the
// game's effective settings.
class KRemote {
public:
    KRemote() = delete;

    static std::string GetRemoteString(const std::string& key, const std::string& defaultValue);
    static float GetRemoteFloat(const std::string& key, float defaultValue);
    static int GetRemoteInt(const std::string& key, int defaultValue);
    static int64_t GetRemoteLong(const std::string& key, int64_t defaultValue);
    static bool GetRemoteBool(const std::string& key, bool defaultValue);

private:
    struct Tables {
        std::map<std::string, std::string> _remoteStringDict;
        std::map<std::string, float> _remoteFloatDict;
        std::map<std::string, int> _remoteIntDict;
        std::map<std::string, bool> _remoteBoolDict;
        std::map<std::string, int64_t> _remoteLongDict;
    };
    static Tables& Get();
};

}  // namespace KivExtras::PubSystem
