/*
 * Registers typed defaults with the remote config service, fetches and activates the server's
 * values, and copies the ad values into GameSettings. The steps are chained through callbacks:
 * defaults set, then fetch, then activation, then the copy. Two flags record how far the chain has
 * come, and the typed getters answer real values only once both are set. The copying step reads
 * the service directly and does not go through those getters.
 */
#include "publisher/sdk/RemoteConfigHelper.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <ctime>
#include <limits>
#include <set>
#include <stdexcept>

#include "engine/app/ProcessState.h"
#include "engine/log/Log.h"
#include "outside/OutsideServices.h"
#include "publisher/sdk/GameSettings.h"

namespace Corvane_SDK {
namespace {

outside::RemoteConfigService& Service() {
    return outside::OutsideServices::RemoteConfig();
}

// With no settings asset the list is empty, so no defaults are registered and no values are
// copied. The empty list is static because the function returns a reference.
const std::vector<RemoteConfigData>& DataList() {
    static const std::vector<RemoteConfigData> kNone;
    const CorvaneRemoteConfigSettings* settings = CorvaneRemoteConfigSettings::Instance();
    return settings ? settings->DataList : kNone;
}

// Returns a view into the caller's text, which must outlive it. The casts matter because isspace
// is undefined for negative char values.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// The whole text must be one number in the target type's range: " +5 " gives 5, while "12abc", an
// empty text or "1.5" read as an integer throws. from_chars accepts neither leading spaces nor a
// plus sign, hence the stripping first, and it ignores the locale, so the decimal separator is a
// point on every device.
template <class Number>
Number ParseNumber(const std::string& raw, const std::string& id) {
    std::string_view s = Trim(raw);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    Number value{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        throw std::invalid_argument("[RemoteConfig] Type mismatch error for key: " + id);
    return value;
}

// Ignores case and outer spaces, so " TRUE " is true; other spellings such as "1" or "yes" throw.
bool ParseBool(const std::string& raw, const std::string& id) {
    std::string s(Trim(raw));
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (s == "true") return true;
    if (s == "false") return false;
    throw std::invalid_argument("[RemoteConfig] Type mismatch error for key: " + id);
}

std::string TimeText(std::chrono::system_clock::time_point time) {
    std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&t, &utc);
    // The text takes 23 characters plus the terminator for a four-digit year.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

}  // namespace

// The declared type picks which kind of default is stored: " 42 " becomes the integer 42 as Long
// but keeps its spaces as String. "abc" as Long ends up as the text "abc".
outside::RemoteDefault RemoteConfigHelper::ParseValue(const std::string& rawValue,
                                                      RemoteConfigValueTypes type, const std::string& id) {
    try {
        switch (type) {
            case RemoteConfigValueTypes::Boolean:
                return ParseBool(rawValue, id);
            case RemoteConfigValueTypes::Double:
                return ParseNumber<double>(rawValue, id);
            case RemoteConfigValueTypes::Long:
                return ParseNumber<int64_t>(rawValue, id);
            case RemoteConfigValueTypes::String:
                break;
        }
    } catch (const std::invalid_argument&) {
        // A badly typed default is still a default: it goes in as its text, silently.
    }
    return rawValue;
}

void RemoteConfigHelper::Initialize() {
    engine::Log::Info("[RemoteConfig] Initialization started.");
    std::vector<std::pair<std::string, outside::RemoteDefault>> defaults;
    // When an ID is listed twice, the first entry supplies the default and later ones are skipped.
    std::set<std::string> seen;
    for (const RemoteConfigData& data : DataList())
        if (seen.insert(data.ID).second)
            defaults.emplace_back(data.ID, ParseValue(data.Value, data.ValueType, data.ID));
    Service().SetDefaults(std::move(defaults), [] {
        // Set before the fetch starts, so ready means only that the defaults are registered.
        ready_ = true;
        engine::Log::Info("[RemoteConfig] Default values have been set.");
        FetchDataAsync();
    });
}

std::shared_ptr<const RemoteConfigHelper::FetchTask> RemoteConfigHelper::FetchDataAsync() {
    engine::Log::Info("[RemoteConfig] Fetching data...");
    // Shared between the caller and the handler, so it stays valid even if the caller drops it, as
    // Initialize does. A done task means the fetch has been answered; the new values become
    // readable only after the activation that follows.
    auto task = std::make_shared<FetchTask>();
    Service().Fetch(0, [task](bool ok, std::string error) {
        task->done = true;
        task->succeeded = ok;
        task->error = error;
        if (!ok) {
            fetchFailed_ = true;
            engine::Log::Error("[RemoteConfig] Failed to fetch remote config data: " + error);
            return;
        }
        Service().Activate([](bool) {
            fetched_ = true;
            engine::Log::Info("[RemoteConfig] Remote config data activated. Fetch time: " +
                              TimeText(Service().LastFetchTime()));
            LogAllRemoteConfigValues();
        });
    });
    return task;
}

// Walks the IDs of the settings list, so a server key that is not listed there is neither logged
// nor copied.
void RemoteConfigHelper::LogAllRemoteConfigValues() {
    engine::Log::Info("[RemoteConfig] Active parameters:");
    for (const RemoteConfigData& data : DataList()) {
        engine::Log::Info(data.ID + ": " + Service().GetValue(data.ID).AsString());
        SetValueToGameSettings(data.ID);
    }
    // Runs once, after the loop, when all accepted values have been stored.
    GameSettings::LoadFromCache();
}

// Reads the value as text and parses it strictly here, so that a bad value can be told from a real
// 0 or false. IDs other than the four ad settings change nothing and only log a warning; they
// remain available through the typed getters.
void RemoteConfigHelper::SetValueToGameSettings(const std::string& id) {
    outside::RemoteConfigValue value = Service().GetValue(id);
    // A value of the wrong type or out of range is refused, naming it, and the
    // setting keeps what it had: a typo on the server must not turn into an
    // interval of 0 or a switched-off ad.
    auto refuse = [&](const char* expected) {
        engine::Log::Warning("[RemoteConfig] Refused value for " + id + ": '" + value.AsString() +
                             "' is not " + expected + "; keeping the current setting.");
    };
    if (id == "interstitial_interval" || id == "interstitial_first_show") {
        std::optional<int32_t> seconds = ParseSeconds(value.AsString());
        if (!seconds) return refuse("a whole number of seconds from 0 to 2147483647");
        if (id == "interstitial_interval")
            GameSettings::SetInterstitialIntervalSecData(*seconds);
        else
            GameSettings::SetFirstInterstitialIntervalSecData(*seconds);
    } else if (id == "is_banner_active" || id == "is_interstitial_active") {
        std::optional<bool> on = ParseSwitch(value.AsString());
        if (!on) return refuse("true or false");
        if (id == "is_banner_active")
            GameSettings::SetIsBannerActive(*on);
        else
            GameSettings::SetIsInterActive(*on);
    } else {
        engine::Log::Warning("[RemoteConfig] Unknown parameter key: " + id);
    }
}

std::optional<int32_t> RemoteConfigHelper::ParseSeconds(const std::string& text) {
    try {
        // Parsed as 64 bits so that the range check sees the true number: 3000000000 is refused
        // here, where a plain cast to 32 bits would give -1294967296. The ID is left empty because
        // the exception's message is dropped.
        int64_t seconds = ParseNumber<int64_t>(text, {});
        if (seconds < 0 || seconds > std::numeric_limits<int32_t>::max()) return std::nullopt;
        return static_cast<int32_t>(seconds);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

// An unreadable text gives no value instead of false, which lets the caller keep the current
// setting.
std::optional<bool> RemoteConfigHelper::ParseSwitch(const std::string& text) {
    try {
        return ParseBool(text, {});
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

// Logs a warning on each refused call, so code that polls should read the flags instead, as
// RemoteConfigManager does. A failed fetch leaves fetched_ false, and the getters then go on
// answering empty values, not the registered defaults.
bool RemoteConfigHelper::CheckReady() {
    if (!ready_) {
        engine::Log::Warning("[RemoteConfig] Remote config system is not ready yet.");
        return false;
    }
    if (!fetched_) {
        engine::Log::Warning("[RemoteConfig] Remote config data has not been fetched yet.");
        return false;
    }
    return true;
}

std::string RemoteConfigHelper::GetDataAsString(const std::string& dataID) {
    return CheckReady() ? Service().GetValue(dataID).AsString() : std::string();
}
int64_t RemoteConfigHelper::GetDataAsLong(const std::string& dataID) {
    return CheckReady() ? Service().GetValue(dataID).AsLong() : 0;
}
// 4294967297 comes back as 1, for example.
int32_t RemoteConfigHelper::GetDataAsInteger(const std::string& dataID) {
    // Keeps the low 32 bits, as a narrowing cast does.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(GetDataAsLong(dataID))));
}
double RemoteConfigHelper::GetDataAsDouble(const std::string& dataID) {
    return CheckReady() ? Service().GetValue(dataID).AsDouble() : 0.0;
}
float RemoteConfigHelper::GetDataAsFloat(const std::string& dataID) {
    return static_cast<float>(GetDataAsDouble(dataID));
}
bool RemoteConfigHelper::GetDataAsBoolean(const std::string& dataID) {
    return CheckReady() ? Service().GetValue(dataID).AsBool() : false;
}
// The one getter that tells "not ready" (no value) from a real zero, false or empty text.
std::optional<outside::RemoteConfigValue> RemoteConfigHelper::GetDataAsObject(const std::string& dataID) {
    if (!CheckReady()) return std::nullopt;
    return Service().GetValue(dataID);
}

void RemoteConfigHelper::ResetForTests() {
    ready_ = false;
    fetched_ = false;
    fetchFailed_ = false;
}

}  // namespace Corvane_SDK

ENGINE_PROCESS_STATE(4, "RemoteConfigHelper", [] { Corvane_SDK::RemoteConfigHelper::ResetForTests(); })
