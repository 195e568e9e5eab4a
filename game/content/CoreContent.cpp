/*
 * Makes the framework's managers available as named templates and turns a catalog asset into the
 * checked list of names that the scene's manager builder works from. The two halves meet in the
 * template registry: registration files a factory under each name, and loading a catalog looks its
 * names up there. The registrations therefore have to run before a catalog naming them is loaded,
 * or the load throws.
 */
#include "game/content/CoreContent.h"

#include <map>
#include <string>
#include <vector>

#include "core/audio/AudioManager.h"
#include "core/managers/CoreManager.h"
#include "core/save/SaveManager.h"
#include "core/scenes/KSceneManager.h"
#include "core/settings/SettingsManager.h"
#include "core/update/KComponentManager.h"
#include "core/update/UpdateManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/World.h"
#include "game/content/Content.h"
#include "game/content/FaderContent.h"
#include "game/content/TutorialContent.h"
#include "services/haptics/HapticManager.h"
#include "services/pools/PoolManager.h"
#include "services/popups/PopupManager.h"
#include "services/stock/StockManager.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::World;

// The asset as read, before any check. The error text in LoadManagersCatalog cites managerList by
// name, so a rename has to reach that message too.
struct ManagersCatalogAsset {
    std::vector<std::string> managerList;

    ENGINE_JSON_FIELDS(ManagersCatalogAsset, managerList)
};

// A manager template: one object named after the manager, carrying it.
template <class T, class Setup>
void RegisterManager(const char* name, Setup setup) {
    // The factory outlives this call, so it captures by copy. For name that copies only the
    // pointer, which must stay valid as long as the template does; string literals meet this.
    engine::Templates::Register(name, [name, setup](World& world, SceneObject* parent) {
        SceneObject* object = world.CreateObject(name, parent);
        // The setup runs once the component exists and before the object is handed back, so the
        // caller receives a manager with its references already set.
        setup(*object, *object->AddComponent<T>());
        return object;
    });
}

template <class T>
void RegisterManager(const char* name) {
    RegisterManager<T>(name, [](SceneObject&, T&) {});
}

}  // namespace

// With managerList {"CoreManager", "", "Foo"} and no template Foo, entry 0 passes, entry 1 is
// skipped as blank, and entry 2 throws, naming managerList[2] and 'Foo'.
std::shared_ptr<const KivCore::KManagersCatalog> LoadManagersCatalog(std::string_view assetName) {
    const auto& asset = engine::AssetStore::Load<ManagersCatalogAsset>(assetName);
    auto catalog = std::make_shared<KivCore::KManagersCatalog>();
    // Works on a copy: the loaded asset is const and is still read below, while entries of the
    // copy may be blanked.
    catalog->managerList = asset.managerList;
    for (size_t i = 0; i < asset.managerList.size(); ++i) {
        const std::string& name = asset.managerList[i];
#ifdef PEGFALL_NO_CHEATS
        // A player's build has no cheat panel: its slot stays empty.
        if (name == kCheatManagerTemplate) {
            // Cleared rather than erased, so that index i means the same entry in both lists.
            catalog->managerList[i].clear();
            // Skips the lookup as well, so this name need not be registered in such a build.
            continue;
        }
#endif
        // A blank entry is a slot left empty, which the builder skips.
        if (!name.empty() && !engine::Templates::Has(name))
            throw engine::AssetError("asset " + engine::AssetStore::PathOf(assetName).string() +
                                     ": managerList[" + std::to_string(i) + "] names no template ('" + name +
                                     "')");
    }
    return catalog;
}

// Builds nothing yet. The setups run when a template is instantiated, so what they look up is the
// world of that moment.
void RegisterCoreContent() {
    RegisterManager<KivCore::CoreManager>("CoreManager");
    RegisterManager<KivCore::UpdateManager>("UpdateManager");
    RegisterManager<KivCore::KComponentManager>("KComponentManager");
    RegisterManager<KivCore::SaveManager>("SaveManager");
    // The scene's settings panel is built before its managers, so the manager
    // finds it and applies the saved settings through it when it wakes.
    RegisterManager<KivCore::SettingsManager>(
        "SettingsManager", [](SceneObject& object, KivCore::SettingsManager& manager) {
            manager.settingsUIController = object.GetWorld().FindFirst<KivCore::SettingsUIController>(true);
        });
    RegisterManager<KivCore::KSceneManager>("KSceneManager");
    RegisterManager<KivCore::AudioManager>(
        "AudioManager", [](SceneObject&, KivCore::AudioManager& manager) { manager.UseDefaultAudio(); });
    RegisterManager<KivExtras::HapticManager>(
        "HapticManager", [](SceneObject&, KivExtras::HapticManager& manager) { manager.UseDefaultClips(); });
    RegisterManager<KivExtras::PoolManager>(
        "PoolManager", [](SceneObject& object, KivExtras::PoolManager& manager) {
            // The root is a child of the manager's own object, so it belongs to that object's
            // hierarchy.
            manager.poolRoot = object.GetWorld().CreateObject("Pool", &object);
        });
    RegisterManager<KivExtras::PopupManager>("PopupManager");
    RegisterManager<KivExtras::StockManager>("StockManager");
    RegisterFaderContent();
}

}  // namespace game
