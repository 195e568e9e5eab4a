#pragma once

#include <any>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/JsonRecord.h"

namespace engine {

// A data asset that is missing or does not fit its record type. The message
// names the file and, for a bad member, the field.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Data assets are JSON files in the asset folder, one per asset, named after
// the asset ("ShooterCatalog.json"). Each is read once into its typed record
// and kept for the rest of the process.
class AssetStore {
public:
    // The folder: $<PREFIX>_ASSET_DIR (AppIdentity), else the folder set by the program, else
    // the source tree's assets/ folder the build was made from.
    static std::filesystem::path Folder();
    static void SetFolder(std::filesystem::path folder);

    // Throws AssetError when the file is missing, does not parse, or a member
    // has the wrong type.
    template <class T>
    static const T& Load(std::string_view name) {
        auto& cache = Cache();
        std::string key = std::string(name) + "#" + typeid(T).name();
        if (auto it = cache.find(key); it != cache.end()) return *std::any_cast<T>(&it->second);
        T value{};
        std::string error;
        std::filesystem::path file = PathOf(name);
        ReadResult read = Files::Read(file);
        if (!read.Ok())
            throw AssetError("asset " + file.string() + ": " +
                             (read.Missing() ? "file not found" : read.error));
        if (!FromJsonText(read.contents, value, &error))
            throw AssetError("asset " + file.string() + ": " + error);
        auto [it, inserted] = cache.emplace(std::move(key), std::move(value));
        return *std::any_cast<T>(&it->second);
    }

    // Load, then the record's own Validate(): a non-empty answer is refused.
    template <class T>
    static const T& LoadValid(std::string_view name) {
        const T& value = Load<T>(name);
        if (std::string problem = value.Validate(); !problem.empty()) Refuse(name, problem);
        return value;
    }

    // The AssetError for an asset that reads but breaks a rule of its own.
    [[noreturn]] static void Refuse(std::string_view name, const std::string& problem) {
        throw AssetError("asset " + PathOf(name).string() + ": " + problem);
    }

    // Null when the asset file does not exist; throws AssetError when it exists but is bad.
    template <class T>
    static const T* TryLoad(std::string_view name) {
        if (!Exists(name)) return nullptr;
        return &Load<T>(name);
    }

    static bool Exists(std::string_view name) { return Files::Exists(PathOf(name)); }
    static std::filesystem::path PathOf(std::string_view name) {
        return Folder() / (std::string(name) + ".json");
    }
    // The names of the assets read so far, each once, in name order.
    static std::vector<std::string> LoadedNames() {
        std::vector<std::string> names;
        for (const auto& [key, value] : Cache()) {
            std::string name = key.substr(0, key.rfind('#'));
            if (names.empty() || names.back() != name) names.push_back(std::move(name));
        }
        return names;
    }
    // Forgets every loaded asset (tests that swap the folder).
    static void Clear() { Cache().clear(); }

private:
    static std::map<std::string, std::any>& Cache();
};

}  // namespace engine
