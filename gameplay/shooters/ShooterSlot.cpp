/*
 * Ties one grid slot to its saved entry, found by the slot's ID. Build sets the ID and then loads,
 * which restores the lock and recreates the saved shooter. Unlocking writes the entry back at
 * once, whereas Place changes only the scene and memory.
 */
#include "gameplay/shooters/ShooterSlot.h"

#include "core/ports/PublisherPort.h"
#include "core/save/KSaver.h"
#include "core/util/NumberHelper.h"
#include "gameplay/shooters/ShooterBase.h"
#include "gameplay/shooters/ShooterSave.h"
#include "gameplay/shooters/ShooterStatic.h"
#include "services/stock/StockStatic.h"

namespace Project {

using KivCore::KSaver;
using KivExtras::StockStatic;
using KivExtras::StockTypes;

// Looked up afresh on each call and created on first use. The key is stage -1 whatever Stage
// holds, so ID must be set first.
SlotInfo& ShooterSlot::Entry() const {
    return KSaver::GetSaveData<ShooterSave>().GetStageInfo(-1).GetSlotInfo(ID);
}

void ShooterSlot::Build(const std::string& id, int stage) {
    if (requiredCoinText)
        requiredCoinText->SetText(KivCore::NumberHelper::ToAbbreviate(requiredCoinToUnlock, false));
    // Build can run again on the same slot. A second listener would run TryUnlock twice on one
    // click and could charge the price twice.
    if (unlockButton && !unlockWired_) {
        unlockWired_ = true;
        // The Ref is tested at click time, so a click after the slot is gone does nothing.
        engine::Ref<ShooterSlot> self(this);
        unlockButton->AddClickListener([self] {
            if (self) self->TryUnlock();
        });
    }
    ID = id;
    Stage = stage;
    Load();
    if (lockRoot) lockRoot->SetActive(IsLocked);
}

void ShooterSlot::Load() {
    SlotInfo& entry = Entry();
    // The authored lock counts only until the entry is first written. After that the saved value
    // wins, so a slot authored as locked stays open once it has been bought.
    if (!entry.isFirstTimeSet) {
        entry.id = ID;
        entry.isFirstTimeSet = true;
        entry.isEmpty = IsEmpty();
        entry.isLocked = isLockedByDefault;
        KSaver::SaveData<ShooterSave>();
    }
    IsLocked = entry.isLocked;
    if (!entry.isEmpty) {
        if (ShooterBase* shooter = ShooterStatic::CreateShooter(entry.placedShooterLevel)) {
            shooter->Owner().SetActive(true);
            Place(shooter);
        }
    }
}

void ShooterSlot::TryUnlock() {
    // Having exactly the price is enough: 250 coins open a 250 coin slot, 249 only show the
    // warning.
    if (StockStatic::GetStockRounded(StockTypes::Coin) < requiredCoinToUnlock) {
        ShooterStatic::ShowPointerText(DamageNumberManager::NumberTypes::Warning, "Can't purchase");
        return;
    }
    StockStatic::DecreaseStock(StockTypes::Coin, static_cast<float>(requiredCoinToUnlock));
    Unlock();
}

void ShooterSlot::Unlock() {
    int completed = KSaver::GetSaveData<ShooterSave>().CompletedStageCount;
    KivCore::PublisherPort::Get().Unlock(ID, false, false, 0, completed + 1, 0, 0);
    KivCore::PublisherPort::Get().PubEvent(ID, KivCore::PubParams::New().Set("level", completed));
    // Must change before Save, which copies IsLocked into the entry.
    IsLocked = false;
    if (lockRoot) lockRoot->SetActive(false);
    Save();
}

void ShooterSlot::WriteState() {
    if (ID.empty()) return;  // not built: it has no entry of its own
    // A shooter going away with the scene is not a change of the layout.
    if (PlacedShooter && PlacedShooter->IsDestroying()) return;
    SlotInfo& entry = Entry();
    entry.isLocked = IsLocked;
    entry.isEmpty = IsEmpty();
    // An empty slot stores level 0; Load checks isEmpty first, so that 0 is not used to create a
    // shooter.
    entry.placedShooterLevel = PlacedShooter ? PlacedShooter->Level : 0;
}

void ShooterSlot::Save() {
    // Repeats WriteState's check so that an unbuilt slot does not cause a file write either.
    if (ID.empty()) return;
    WriteState();
    KSaver::SaveData<ShooterSave>();
}

void ShooterSlot::Place(ShooterBase* shooter) {
    PlacedShooter = shooter;
    if (!shooter) return;
    engine::Transform& t = shooter->GetTransform();
    // The local pose is reset after the parent changes, because it is relative to the new parent:
    // zero puts the shooter exactly on snapRoot, or on the slot itself when there is none.
    t.SetParent(snapRoot ? &snapRoot->GetTransform() : &GetTransform(), false);
    t.SetLocalPosition(engine::Vec3::Zero());
    t.SetLocalRotation(engine::Quat::Identity());
    t.SetLocalScale(engine::Vec3::One());
    shooter->Slot = this;
    shooter->UpdateShooter();
}

void ShooterSlot::Replace() {
    if (PlacedShooter) PlacedShooter->UpdateShooter();
}

}  // namespace Project
