/*
 * Loads the upgrade tables by asset name and checks that all three buttons have an entry.
 */
#include "gameplay/upgrades/ShooterUpgradeCatalog.h"

#include "engine/assets/AssetStore.h"

namespace Project {

std::string ShooterUpgradeCatalog::Validate() const {
    // Reports the first missing id only; the contents of the tables are not checked.
    for (const char* id : {kShooterId, kFireRateId, kCollectorId})
        if (!Find(id)) return std::string("upgradeList has no entry with id '") + id + "'";
    return {};
}

const ShooterUpgradeCatalog& ShooterUpgradeCatalog::Load(std::string_view name) {
    return engine::AssetStore::LoadValid<ShooterUpgradeCatalog>(name);
}

}  // namespace Project
