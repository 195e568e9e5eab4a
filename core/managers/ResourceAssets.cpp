#include "core/managers/ResourceAssets.h"

#include <map>
#include <mutex>

namespace KivCore {
namespace {

struct Entry {
    std::type_index type;
    std::function<std::shared_ptr<void>()> loader;
    std::shared_ptr<void> loaded;
};

std::mutex g_lock;

std::map<std::string, Entry, std::less<>>& Table() {
    static std::map<std::string, Entry, std::less<>> table;
    return table;
}

}  // namespace

void ResourceAssets::RegisterErased(std::string path, std::type_index type,
                                    std::function<std::shared_ptr<void>()> loader) {
    std::lock_guard<std::mutex> guard(g_lock);
    Table().insert_or_assign(std::move(path), Entry{type, std::move(loader), nullptr});
}

std::shared_ptr<void> ResourceAssets::LoadErased(std::string_view path, std::type_index type) {
    std::function<std::shared_ptr<void>()> loader;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        auto it = Table().find(path);
        if (it == Table().end() || it->second.type != type) return nullptr;
        if (it->second.loaded) return it->second.loaded;
        loader = it->second.loader;
    }
    // Outside the lock: a loader may load other assets.
    std::shared_ptr<void> asset = loader ? loader() : nullptr;
    std::lock_guard<std::mutex> guard(g_lock);
    auto it = Table().find(path);
    if (it != Table().end() && it->second.type == type && !it->second.loaded) it->second.loaded = asset;
    return asset;
}

bool ResourceAssets::Has(std::string_view path) {
    std::lock_guard<std::mutex> guard(g_lock);
    return Table().find(path) != Table().end();
}

void ResourceAssets::Unregister(std::string_view path) {
    std::lock_guard<std::mutex> guard(g_lock);
    auto it = Table().find(path);
    if (it != Table().end()) Table().erase(it);
}

void ResourceAssets::ClearForTests() {
    std::lock_guard<std::mutex> guard(g_lock);
    Table().clear();
}

}  // namespace KivCore
