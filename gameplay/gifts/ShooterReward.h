#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"

namespace Project {

class ShooterCatalog;
class ShooterSlot;

// A gift on a reward slot: a display shooter one level below the player's
// best and a claim button that plays a rewarded ad for a real one.
class ShooterReward : public engine::Component {
public:
    static constexpr const char* kPlacement = "RW_Gift_Shooter";

    engine::Ref<engine::SceneObject> spawnRoot;
    const ShooterCatalog* catalog = nullptr;  // the shooters' catalog when unset
    engine::Ref<engine::UiButton> button;

    int Level = 0;
    engine::Ref<ShooterSlot> Slot;
    // Runs after every claim attempt, granted or not.
    std::function<void()> OnPurchasedAction;

    void Build(int level, ShooterSlot* slot);
    // Taps while an ad is already on its way are ignored.
    void Purchase();
    // True when a shooter was granted.
    bool SpawnShooter();

    bool IsPurchasing() const { return _isPurchasing; }
    // Keeps purchases and drops off the gift's slot while it stands, and
    // frees it again.
    void HoldSlot();
    void ReleaseSlot();

    void OnDestroyed() override { ReleaseSlot(); }

    // A new shooter of `level` on the first free slot (the gift's own slot
    // counts again), moved onto `slot` when that is still empty; the layout
    // is saved. False when no slot was free.
    static bool Grant(int level, ShooterSlot* slot);

private:
    bool _isPurchasing = false;
    bool holdsSlot_ = false;
};

}  // namespace Project
