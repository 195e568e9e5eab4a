/*
 * Builds the merge grid's two rows from the save and runs the operations that span all slots.
 * OnCreate copies the authored rows into static lists, and the static methods work on those, so it
 * has to run before Build or any of them. Build also registers the slots with ShooterStatic and
 * listens for minimum level upgrades.
 */
#include "gameplay/shooters/ShooterSpawner.h"

#include <string>

#include "core/events/RBuss.h"
#include "core/save/KSaver.h"
#include "engine/scene/World.h"
#include "gameplay/shooters/ShooterBase.h"
#include "gameplay/shooters/ShooterCatalog.h"
#include "gameplay/shooters/ShooterREvents.h"
#include "gameplay/shooters/ShooterSave.h"
#include "gameplay/shooters/ShooterSlot.h"
#include "gameplay/shooters/ShooterStatic.h"

namespace Project {

// The lists are shared by all spawners, so the one created last replaces the rows of an earlier
// one.
void ShooterSpawner::OnCreate() {
    InventorySlotList = inventorySlotList;
    ActiveSlotList = activeSlotList;
}

void ShooterSpawner::OnDisable() {
    SaveAll();
}

void ShooterSpawner::Build() {
    if (_isBuilt) return;
    // Set before the work starts, so a nested call returns too. A second pass would list each slot
    // twice in ShooterStatic and subscribe again.
    _isBuilt = true;
    // Empties the slots in the scene but does not itself save, so the slot builds below can still
    // restore shooters from the record.
    ClearAllSlots(true);
    for (size_t i = 0; i < inventorySlotList.size(); ++i) {
        ShooterSlot* slot = inventorySlotList[i].Get();
        if (!slot) continue;
        // The number is the position in the authored row, with null places counted: if place 1 is
        // null, the next slot is still INV_SLOT_2. Reordering a row would therefore hand saved
        // states to different slots.
        slot->Build("INV_SLOT_" + std::to_string(i), -1);
        ShooterStatic::InventoryShooterSlotList.emplace_back(slot);
        ShooterStatic::AllSlotList.emplace_back(slot);
    }
    for (size_t i = 0; i < activeSlotList.size(); ++i) {
        ShooterSlot* slot = activeSlotList[i].Get();
        if (!slot) continue;
        // Set ahead of Build, which may place a saved shooter and call its UpdateShooter.
        slot->IsActiveSlot = true;
        slot->Build("ACTIVE_SLOT_" + std::to_string(i), -1);
        ShooterStatic::ActiveShooterSlotList.emplace_back(slot);
        ShooterStatic::AllSlotList.emplace_back(slot);
    }
    // The subscription ends with this spawner. The handler captures nothing, since
    // UpgradeAllShooters is static.
    KivCore::RBuss::OnEvent<ShooterREvents::MinShootersUpgradedREvent>().TakeUntilDestroy(*this).Subscribe(
        [](const ShooterREvents::MinShootersUpgradedREvent& e) { UpgradeAllShooters(e.MinLevel); });
}

void ShooterSpawner::ClearAllSlots(bool destroyShooters) {
    for (auto* list : {&InventorySlotList, &ActiveSlotList}) {
        for (auto& ref : *list) {
            ShooterSlot* slot = ref.Get();
            if (!slot) continue;
            // Dispose has to come before ClearSlot, which drops the slot's reference to the
            // shooter.
            if (destroyShooters && slot->PlacedShooter) slot->PlacedShooter->Dispose();
            slot->ClearSlot();
        }
    }
}

void ShooterSpawner::SaveAll() {
    bool any = false;
    for (auto* list : {&InventorySlotList, &ActiveSlotList}) {
        for (auto& ref : *list) {
            // A grid being torn down (scene unload, quit) keeps its last saved state.
            if (!ref || ref->ID.empty() || ref->IsDestroying()) continue;
            ref->WriteState();
            any = true;
        }
    }
    // One file write covers all the slots; when every slot was skipped, nothing is written.
    if (any) KivCore::KSaver::SaveData<ShooterSave>();
}

// Targets are gathered before the first upgrade, so whatever UpgradeShooter does to the slots
// cannot disturb the loop. With minLevel 3, levels 1 and 2 are upgraded and level 3 is not.
void ShooterSpawner::UpgradeAllShooters(int minLevel) {
    std::vector<ShooterBase*> targets;
    for (auto* list : {&InventorySlotList, &ActiveSlotList})
        for (auto& ref : *list)
            if (ref && ref->PlacedShooter && ref->PlacedShooter->Level < minLevel)
                targets.push_back(ref->PlacedShooter.Get());
    for (ShooterBase* shooter : targets) ShooterStatic::UpgradeShooter(shooter, minLevel);
}

// Locked, reserved and occupied slots are passed over. An active slot is returned only when no
// inventory slot can take a shooter, and slot is null on failure.
bool ShooterSpawner::TryGetEmptySlot(ShooterSlot*& slot) {
    slot = nullptr;
    for (auto* list : {&InventorySlotList, &ActiveSlotList}) {
        for (auto& ref : *list) {
            if (ref && ref->CanPlace()) {
                slot = ref.Get();
                return true;
            }
        }
    }
    return false;
}

bool ShooterSpawner::HasEmptySlot() {
    ShooterSlot* slot = nullptr;
    return TryGetEmptySlot(slot);
}

// True means a free slot was found; shooter can still be null if Instantiate returned nothing, so
// callers need to check both. The object is only moved to the slot's position. PlacedShooter stays
// unset, so until Place is called the slot counts as free and another call would pick it again.
bool ShooterSpawner::TrySpawnShooter(const ShooterData& data, engine::SceneObject*& shooter) {
    shooter = nullptr;
    ShooterSlot* slot = nullptr;
    engine::World* world = engine::World::Current();
    if (!world || !TryGetEmptySlot(slot)) return false;
    shooter = world->Instantiate(data.ShooterTemplate());
    if (shooter) {
        shooter->GetTransform().SetPosition(slot->GetTransform().Position());
        shooter->GetTransform().SetRotation(engine::Quat::Identity());
    }
    return true;
}

}  // namespace Project
