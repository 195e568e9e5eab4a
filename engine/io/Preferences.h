#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/io/Files.h"
#include "engine/io/JsonRecord.h"

namespace engine {

// Typed key-value store kept in one JSON file. Changes stay in memory until
// Save(), which rewrites the file crash-safely (the program saves on quit).
// A getter for a missing key, or a key holding another type, returns the
// fallback. A file that cannot be parsed is kept aside (Files::KeepAside), logged,
// and the store starts empty.
class Preferences {
public:
    static constexpr const char* kFileName = "preferences.json";

    explicit Preferences(std::filesystem::path file);

    // The store in the current data folder; reopened when the folder changes.
    static Preferences& Default();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool GetBool(std::string_view key, bool fallback = false) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void SetBool(std::string_view key, bool value);

    bool Has(std::string_view key) const;
    void Delete(std::string_view key);
    void DeleteAll();

    // Writes the file when anything changed since the last save or load.
    IoResult Save();
    // Drops unsaved changes and reads the file again.
    void Reload();

    bool Dirty() const { return dirty_; }
    const std::filesystem::path& File() const { return file_; }

private:
    const Json* Find(std::string_view key) const;
    void Set(std::string_view key, Json value);

    std::filesystem::path file_;
    Json values_ = Json::object();
    bool dirty_ = false;
};

}  // namespace engine
