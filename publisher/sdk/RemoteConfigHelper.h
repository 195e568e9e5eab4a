#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "outside/RemoteConfigService.h"
#include "publisher/sdk/CorvaneRemoteConfigSettings.h"
#include "publisher/sdk/HelperBase.h"

namespace Corvane_SDK {

// The remote configuration: defaults from CorvaneRemoteConfigSettings, one
// fetch per run, the four ad values mirrored into GameSettings, typed reads.
class RemoteConfigHelper : public HelperBase {
public:
    // A fetch in flight; filled in on the main thread when the service answers.
    struct FetchTask {
        bool done = false;
        bool succeeded = false;
        std::string error;
    };

    static bool IsRemoteConfigReady() { return ready_; }
    static bool IsRemoteConfigDataFetched() { return fetched_; }
    // The one fetch of the run has failed: nothing will come.
    static bool IsRemoteConfigFetchFailed() { return fetchFailed_; }

    static void Initialize();

    // Each answers its empty value while CheckReady() is false.
    static std::string GetDataAsString(const std::string& dataID);
    static int64_t GetDataAsLong(const std::string& dataID);
    static int32_t GetDataAsInteger(const std::string& dataID);
    static double GetDataAsDouble(const std::string& dataID);
    static float GetDataAsFloat(const std::string& dataID);
    static bool GetDataAsBoolean(const std::string& dataID);
    static std::optional<outside::RemoteConfigValue> GetDataAsObject(const std::string& dataID);

    // False, with a warning saying why, until the fetched values are active.
    static bool CheckReady();
    static std::shared_ptr<const FetchTask> FetchDataAsync();
    static void LogAllRemoteConfigValues();
    static void SetValueToGameSettings(const std::string& id);
    // The ad settings' readings of a server text: seconds from 0 up, or a
    // true/false switch; none for anything else.
    static std::optional<int32_t> ParseSeconds(const std::string& text);
    static std::optional<bool> ParseSwitch(const std::string& text);

    // A default as its type reads it; a text that does not fit the type stays text.
    static outside::RemoteDefault ParseValue(const std::string& rawValue, RemoteConfigValueTypes type,
                                             const std::string& id);

    // Tests only.
    static void ResetForTests();

private:
    static inline bool ready_ = false;
    static inline bool fetched_ = false;
    static inline bool fetchFailed_ = false;
};

}  // namespace Corvane_SDK
