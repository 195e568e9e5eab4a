/*
 * Works out the asset folder afresh on every call and owns the process-wide cache that the Load
 * template fills.
 */
#include "engine/assets/AssetStore.h"

#include <cstdlib>

#include "engine/app/AppIdentity.h"

namespace engine {
namespace {

std::filesystem::path& ConfiguredFolder() {
    static std::filesystem::path folder;
    return folder;
}

}  // namespace

std::filesystem::path AssetStore::Folder() {
    const std::string variable = AppIdentity::Get().AssetDirVariable();
    // An empty variable counts as unset; a non-empty one wins even over SetFolder.
    if (const char* env = std::getenv(variable.c_str()); env && *env) return env;
    if (!ConfiguredFolder().empty()) return ConfiguredFolder();
#ifdef ENGINE_SOURCE_ASSET_DIR
    return ENGINE_SOURCE_ASSET_DIR;
#else
    return "assets";
#endif
}

void AssetStore::SetFolder(std::filesystem::path folder) {
    ConfiguredFolder() = std::move(folder);
    // Cache keys hold the name and type but not the folder, so old entries would answer for the
    // new one. References handed out by Load end here.
    Clear();
}

std::map<std::string, std::any>& AssetStore::Cache() {
    static std::map<std::string, std::any> cache;
    return cache;
}

}  // namespace engine
