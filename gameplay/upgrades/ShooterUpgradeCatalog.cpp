#include "gameplay/upgrades/ShooterUpgradeCatalog.h"

#include "engine/assets/AssetStore.h"

namespace Project {

std::string ShooterUpgradeCatalog::Validate() const {
    for (const char* id : {kShooterId, kFireRateId, kCollectorId})
        if (!Find(id)) return std::string("upgradeList has no entry with id '") + id + "'";
    return {};
}

const ShooterUpgradeCatalog& ShooterUpgradeCatalog::Load(std::string_view name) {
    const auto& tables = engine::AssetStore::Load<ShooterUpgradeCatalog>(name);
    if (std::string problem = tables.Validate(); !problem.empty())
        throw engine::AssetError("asset " + engine::AssetStore::PathOf(name).string() + ": " + problem);
    return tables;
}

}  // namespace Project
