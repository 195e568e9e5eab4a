/*
 * Keeps settings as one JSON object in memory, loaded from a file and written back by Save.
 * Getters return the fallback when a key is absent or holds another type. Changes set a dirty flag
 * that Save clears only after a successful write, so a failed save can be tried again.
 */
#include "engine/io/Preferences.h"

#include <memory>

#include "engine/io/DataFolder.h"
#include "engine/log/Log.h"

namespace engine {

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    Reload();
}

Preferences& Preferences::Default() {
    static std::unique_ptr<Preferences> store;
    auto file = DataFolder::File(kFileName);
    // When the data folder's path changes, unsaved values go to the old file before the store is
    // replaced. References returned earlier then dangle.
    if (!store || store->File() != file) {
        if (store && store->Dirty()) store->Save();
        store = std::make_unique<Preferences>(file);
    }
    return *store;
}

void Preferences::Reload() {
    // Resetting first means every early return below leaves an empty, unmodified store; unsaved
    // changes are dropped.
    values_ = Json::object();
    dirty_ = false;
    ReadResult read = Files::Read(file_);
    if (read.Missing()) return;
    if (read.Failed()) {
        Log::Error("preferences: " + read.error + "; starting empty");
        return;
    }
    JsonParseResult parsed = ParseJson(read.contents);
    // Valid JSON such as [1, 2] is rejected too, because lookups by key need values_ to be an
    // object.
    std::string problem = parsed.ok ? (parsed.value.is_object() ? "" : "not a JSON object") : parsed.error;
    if (problem.empty()) {
        values_ = std::move(parsed.value);
        return;
    }
    std::filesystem::path aside;
    IoResult moved = Files::KeepAside(file_, aside);
    Log::Warning("preferences file " + file_.string() + " is unreadable (" + problem + "); " +
                 (moved ? "kept as " + aside.string() : moved.error) + "; starting empty");
}

const Json* Preferences::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Json* v = Find(key);
    if (!v || !v->is_number_integer()) return fallback;
    // Each signedness is range-checked in its own type, so a stored 3000000000 gives the fallback
    // instead of wrapping to a negative int.
    if (v->is_number_unsigned()) {
        auto u = v->get<std::uint64_t>();
        return std::in_range<int>(u) ? static_cast<int>(u) : fallback;
    }
    auto i = v->get<std::int64_t>();
    return std::in_range<int>(i) ? static_cast<int>(i) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const Json* v = Find(key);
    // Integers are accepted as well, so 3 reads as 3.0f. A non-finite float was stored as null by
    // SetFloat and therefore reads as the fallback.
    return v && v->is_number() ? static_cast<float>(v->get<double>()) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const Json* v = Find(key);
    return v && v->is_string() ? v->get<std::string>() : std::string(fallback);
}

bool Preferences::GetBool(std::string_view key, bool fallback) const {
    const Json* v = Find(key);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

void Preferences::Set(std::string_view key, Json value) {
    values_[std::string(key)] = std::move(value);
    // Set even when the new value equals the old one, so the next Save writes the file.
    dirty_ = true;
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, FloatToJson(value));
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}
void Preferences::SetBool(std::string_view key, bool value) {
    Set(key, value);
}

bool Preferences::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

void Preferences::Delete(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void Preferences::DeleteAll() {
    if (values_.empty()) return;
    values_ = Json::object();
    dirty_ = true;
}

IoResult Preferences::Save() {
    if (!dirty_) return IoResult::Success();
    std::error_code ec;
    // A bare file name has an empty parent path and needs no folder created.
    if (!file_.parent_path().empty()) std::filesystem::create_directories(file_.parent_path(), ec);
    IoResult result = Files::WriteWhole(file_, DumpJson(values_));
    if (result)
        dirty_ = false;
    else
        Log::Error("preferences: " + result.error);
    return result;
}

}  // namespace engine
