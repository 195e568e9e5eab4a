#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/KAsset.h"
#include "core/util/KeyValueDict.h"
#include "engine/io/JsonRecord.h"

namespace Project {

// The authored tables of one upgrade button.
struct ShooterUpgradeData {
    std::string id;
    KivCore::KeyValueDict<int, int64_t> priceDict;     // purchase index -> price step
    KivCore::KeyValueDict<int, int> bonusPercentDict;  // purchase index -> attack-speed percent step
    KivCore::KeyValueDict<int, int> shooterLevelDict;  // purchase count -> minimum shooter level
    ENGINE_JSON_FIELDS(ShooterUpgradeData, id, priceDict, bonusPercentDict, shooterLevelDict)
};

// The upgrade panel's tables, one entry per button id.
class ShooterUpgradeCatalog : public KivCore::KAsset<ShooterUpgradeCatalog> {
public:
    static constexpr const char* kAssetName = "ShooterUpgradeCatalog";
    static constexpr const char* kShooterId = "upgrade_shooter";
    static constexpr const char* kFireRateId = "upgrade_firerate";
    static constexpr const char* kCollectorId = "upgrade_collectorLevel";

    std::vector<ShooterUpgradeData> upgradeList;

    // Null when no entry has the id.
    const ShooterUpgradeData* Find(std::string_view id) const {
        for (const auto& data : upgradeList)
            if (data.id == id) return &data;
        return nullptr;
    }
    // Empty when every button has its tables; otherwise the problem.
    std::string Validate() const;
    static const ShooterUpgradeCatalog& Load(std::string_view name = kAssetName);

    ENGINE_JSON_FIELDS(ShooterUpgradeCatalog, upgradeList)
};

}  // namespace Project
