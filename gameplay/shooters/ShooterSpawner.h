#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "gameplay/stage/StageServices.h"

namespace Project {

class ShooterBase;
class ShooterData;
class ShooterSlot;

// Owns the two rows of the merge grid: builds them once, when the first
// stage is created, and persists their layout.
class ShooterSpawner : public engine::Component, public IStageBuildable {
public:
    std::vector<engine::Ref<ShooterSlot>> inventorySlotList;  // grid order
    std::vector<engine::Ref<ShooterSlot>> activeSlotList;
    static inline std::vector<engine::Ref<ShooterSlot>> InventorySlotList;
    static inline std::vector<engine::Ref<ShooterSlot>> ActiveSlotList;

    // Once per spawner; later calls return at once.
    void Build() override;
    void ReBuild() {}
    static void ClearAllSlots(bool destroyShooters);
    // Writes every built slot's state and saves the record once. Runs on
    // every change of the layout, not only when the spawner goes away, so a
    // bought shooter is kept as surely as the coins paid for it.
    static void SaveAll();
    static void UpgradeAllShooters(int minLevel);
    // The first placeable slot, inventory row first.
    static bool TryGetEmptySlot(ShooterSlot*& slot);
    static bool HasEmptySlot();
    // Places an unbuilt object of the data's template on the first free slot.
    static bool TrySpawnShooter(const ShooterData& data, engine::SceneObject*& shooter);

    bool IsBuilt() const { return _isBuilt; }

    void OnCreate() override;
    void OnDisable() override;

private:
    bool _isBuilt = false;
};

}  // namespace Project
