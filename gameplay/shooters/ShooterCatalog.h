#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/stats/KStatField.h"
#include "core/util/KAsset.h"
#include "engine/io/JsonRecord.h"
#include "engine/scene/World.h"

namespace Project {

// One shooter level: the template its shooter is made from, its picture and
// its stats (ball level, attack speed, empower count and level).
class ShooterData : public KivCore::KAsset<ShooterData> {
public:
    std::string id;
    std::string shooterTemplate;  // name of a registered template carrying the shooter
    std::string shooterSprite;    // icon name shown by offers and popups
    std::vector<KivCore::KStatField> statsList;

    const std::vector<KivCore::KStatField>& StatsList() const { return statsList; }
    const std::string& ShooterTemplate() const { return shooterTemplate; }
    const std::string& ShooterSprite() const { return shooterSprite; }
    const std::string& GetID() const { return id; }

    ENGINE_JSON_FIELDS(ShooterData, id, shooterTemplate, shooterSprite, statsList)
};

// Shooter levels, 0-based: shooterList first, then shooterLoopList once.
// There is no wrap-around; together the lists bound the highest level.
class ShooterCatalog : public KivCore::KAsset<ShooterCatalog> {
public:
    static constexpr const char* kAssetName = "ShooterCatalog";

    std::vector<ShooterData> shooterList;
    std::vector<ShooterData> shooterLoopList;

    // Null for a negative level or one past both lists.
    const ShooterData* GetData(int level) const;
    // The highest level GetData serves, -1 for an empty catalog.
    int MaxLevel() const { return static_cast<int>(shooterList.size() + shooterLoopList.size()) - 1; }

    // A built shooter of that level, still inactive: the caller places and
    // activates it. TShooter is the shooter component, which offers
    // Build(const ShooterData&, int). Null (logged) when the level has no data,
    // the template is unknown or carries no TShooter.
    template <class TShooter>
    TShooter* GetSpawnedShooter(int level) const {
        const ShooterData* data = GetData(level);
        engine::SceneObject* object = data ? SpawnInactive(*data, level) : nullptr;
        if (!object) return nullptr;
        auto* shooter = object->GetComponent<TShooter>();
        if (!shooter) {
            DiscardWithoutShooter(*object, *data);
            return nullptr;
        }
        shooter->Build(*data, level);
        return shooter;
    }

    // Empty when the catalog can be used; otherwise the problem.
    std::string Validate() const;
    // Reads the asset once and checks it; an AssetError names the file and the problem.
    static const ShooterCatalog& Load(std::string_view name = kAssetName);

    ENGINE_JSON_FIELDS(ShooterCatalog, shooterList, shooterLoopList)

private:
    static engine::SceneObject* SpawnInactive(const ShooterData& data, int level);
    static void DiscardWithoutShooter(engine::SceneObject& object, const ShooterData& data);
};

}  // namespace Project
