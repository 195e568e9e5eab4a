/*
 * Serves configuration values from three text maps: the registered defaults, the values fetched
 * last and the values in force. Fetch fills the second from a file, Activate copies it over the
 * third, and GetValue looks in the third and then in the defaults. A fetch therefore changes
 * nothing a reader sees until Activate is called. Values become text on the way in and are
 * converted again only when a RemoteConfigValue is read.
 */
#include "outside/LocalRemoteConfig.h"

#include <cstdio>

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/JsonRecord.h"
#include "engine/log/Log.h"
#include "outside/ServiceResults.h"

namespace outside {
namespace {

std::string DefaultText(const RemoteDefault& value) {
    struct Visitor {
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(int64_t v) const { return std::to_string(v); }
        // Goes through the same JSON writer as the numbers of the file. std::to_string keeps six
        // decimals and would turn 0.0000001 into "0.000000".
        std::string operator()(double v) const { return engine::DumpJson(engine::Json(v)); }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
    };
    return std::visit(Visitor{}, value);
}

std::string ValueText(const engine::Json& value) {
    // Strings are taken out unquoted; as JSON text, "5" would keep its quotes and AsLong would
    // read it as 0.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    return engine::DumpJson(value);
}

// The values of the file. A file that is missing, cannot be read or is not
// a JSON object is a server that did not answer: `problem` says why.
std::map<std::string, std::string, std::less<>> ReadServerValues(std::string& problem) {
    // On success `problem` is left untouched, so the caller must pass it in empty: Fetch takes any
    // text in it as failure.
    std::map<std::string, std::string, std::less<>> values;
    auto file = engine::DataFolder::File(LocalRemoteConfig::kFileName);
    engine::ReadResult read = engine::Files::Read(file);
    if (read.Missing()) {
        problem = "no " + file.string();
        return values;
    }
    if (read.Failed()) {
        problem = file.string() + " cannot be read (" + read.error + ")";
        return values;
    }
    engine::JsonParseResult parsed = engine::ParseJson(read.contents);
    if (!parsed.ok)
        problem = file.string() + " is malformed (" + parsed.error + ")";
    else if (!parsed.value.is_object())
        problem = file.string() + " does not hold a JSON object";
    else
        for (auto it = parsed.value.begin(); it != parsed.value.end(); ++it)
            values[it.key()] = ValueText(it.value());
    return values;
}

}  // namespace

void LocalRemoteConfig::SetDefaults(std::vector<std::pair<std::string, RemoteDefault>> defaults,
                                    std::function<void()> done) {
    defaults_.clear();
    // emplace keeps the first entry of a repeated key: from ("a", 1) and ("a", 2) the default is
    // "1".
    for (auto& [key, value] : defaults) defaults_.emplace(key, DefaultText(value));
    ServiceResults::Post(std::move(done));
}

// The cache age plays no part: each call reads the file again, and does so after the delay, so an
// edit made during the wait is picked up.
void LocalRemoteConfig::Fetch(double, std::function<void(bool ok, std::string error)> done) {
    ServiceResults::PostAfter(fetchSeconds_, [this, done = std::move(done)] {
        std::string problem;
        auto values = ReadServerValues(problem);
        if (!problem.empty()) {
            // Nothing fetched: the values activated last (or the defaults) stay.
            if (done) done(false, problem);
            return;
        }
        // Replaces the earlier fetch as a whole, so a key removed from the file also leaves
        // active_ at the next Activate.
        fetched_ = std::move(values);
        hasFetched_ = true;
        lastFetch_ = std::chrono::system_clock::now();
        if (done) done(true, {});
    });
}

void LocalRemoteConfig::Activate(std::function<void(bool changed)> done) {
    // Must be worked out before the copy below, which makes both maps equal. A second Activate
    // without a new fetch in between reports false.
    bool changed = hasFetched_ && fetched_ != active_;
    if (hasFetched_) active_ = fetched_;
    ServiceResults::Post([done = std::move(done), changed] {
        if (done) done(changed);
    });
}

RemoteConfigValue LocalRemoteConfig::GetValue(std::string_view key) const {
    // The maps use std::less<>, so a string_view is looked up without building a string. A remote
    // value wins even when its text is empty.
    if (auto it = active_.find(key); it != active_.end())
        return {it->second, RemoteConfigValue::Source::Remote};
    if (auto it = defaults_.find(key); it != defaults_.end())
        return {it->second, RemoteConfigValue::Source::Default};
    return {};
}

}  // namespace outside
