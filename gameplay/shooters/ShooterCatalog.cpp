#include "gameplay/shooters/ShooterCatalog.h"

#include "engine/assets/AssetStore.h"
#include "engine/log/Log.h"

namespace Project {

const ShooterData* ShooterCatalog::GetData(int level) const {
    if (level < 0) return nullptr;
    size_t index = static_cast<size_t>(level);
    if (index < shooterList.size()) return &shooterList[index];
    index -= shooterList.size();
    return index < shooterLoopList.size() ? &shooterLoopList[index] : nullptr;
}

engine::SceneObject* ShooterCatalog::SpawnInactive(const ShooterData& data, int level) {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    // Deactivated before the construction closes, so the shooter wakes only
    // when its caller activates it.
    world->BeginConstruction();
    engine::SceneObject* object = nullptr;
    try {
        object = world->Instantiate(data.ShooterTemplate());
        if (object) object->SetActive(false);
    } catch (...) {
        world->EndConstruction();
        throw;
    }
    world->EndConstruction();
    if (!object) engine::Log::Error("no shooter of level " + std::to_string(level) + " could be made");
    return object;
}

void ShooterCatalog::DiscardWithoutShooter(engine::SceneObject& object, const ShooterData& data) {
    engine::Log::Error("shooter template '" + data.ShooterTemplate() + "' has no shooter component");
    object.GetWorld().Destroy(&object);
}

std::string ShooterCatalog::Validate() const {
    auto check = [](const std::vector<ShooterData>& list, const char* name) -> std::string {
        for (size_t i = 0; i < list.size(); ++i) {
            std::string at = std::string(name) + "[" + std::to_string(i) + "]";
            if (list[i].id.empty()) return at + ".id is empty";
            if (list[i].shooterTemplate.empty()) return at + ".shooterTemplate is empty";
        }
        return {};
    };
    if (shooterList.empty()) return "shooterList is empty, so there is no shooter of level 0";
    if (std::string problem = check(shooterList, "shooterList"); !problem.empty()) return problem;
    return check(shooterLoopList, "shooterLoopList");
}

const ShooterCatalog& ShooterCatalog::Load(std::string_view name) {
    return engine::AssetStore::LoadValid<ShooterCatalog>(name);
}

}  // namespace Project
