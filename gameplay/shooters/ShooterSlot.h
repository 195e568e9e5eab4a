#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"

namespace Project {

class ShooterBase;
struct SlotInfo;

// One place of the merge grid. Inventory slots hold bought shooters that do
// not fire; active slots make their shooter fire. A slot may be locked behind
// a coin price.
class ShooterSlot : public engine::Component {
public:
    engine::Ref<engine::SceneObject> snapRoot;  // where a placed shooter sits
    engine::Ref<engine::SceneObject> lockRoot;  // lock overlay, shown while locked
    bool isLockedByDefault = false;
    int requiredCoinToUnlock = 1000;
    engine::Ref<engine::UiLabel> requiredCoinText;
    engine::Ref<engine::UiButton> unlockButton;
    bool isRewardSlot = false;

    engine::Ref<ShooterBase> PlacedShooter;
    bool IsActiveSlot = false;
    std::string ID;  // "INV_SLOT_{0}" or "ACTIVE_SLOT_{0}"
    int Stage = -1;
    bool IsLocked = false;
    // Held for something shown on the slot (a gift): it stays empty, but no
    // purchase or drop may put a shooter there meanwhile. Not saved.
    bool IsReserved = false;

    engine::SceneObject* SnapRoot() const { return snapRoot.Get(); }
    bool IsEmpty() const { return !PlacedShooter; }
    bool CanPlace() const { return !IsLocked && !IsReserved && IsEmpty(); }
    bool IsRewardSlot() const { return isRewardSlot; }

    void Build(const std::string& id, int stage);
    void Load();
    void TryUnlock();
    void Unlock();
    // Writes the slot's state into the record and saves it.
    void Save();
    // The same without writing the file, for saving many slots at once.
    void WriteState();
    // Does not save: the callers that change the layout save it.
    void Place(ShooterBase* shooter);
    void Replace();
    void ClearSlot() { PlacedShooter.Reset(); }
    void ActivateSlot() { IsActiveSlot = true; }

private:
    SlotInfo& Entry() const;
    bool unlockWired_ = false;
};

}  // namespace Project
