/*
 * Runs a cycle of waiting, trying to place a gift and clearing it away. A failed try starts the
 * next wait at once; a successful one starts none until Dispose has removed the gift, which keeps
 * it to one gift at a time. Dispose is reached from a claim attempt or from a purchase that leaves
 * no placeable slot.
 */
#include "gameplay/gifts/ShooterRewardController.h"

#include "core/events/RBuss.h"
#include "engine/io/Random.h"
#include "engine/scene/World.h"
#include "gameplay/gifts/ShooterReward.h"
#include "gameplay/shooters/ShooterBase.h"
#include "gameplay/shooters/ShooterREvents.h"
#include "gameplay/shooters/ShooterSlot.h"
#include "gameplay/shooters/ShooterSpawner.h"
#include "gameplay/shooters/ShooterStatic.h"
#include "services/popups/CombinedAction.h"

namespace Project {

void ShooterRewardController::Build() {
    // The handler captures a plain this, so it relies on TakeUntilDestroy to end the subscription
    // with the component.
    KivCore::RBuss::OnEvent<ShooterREvents::ShooterPurchasedREvent>().TakeUntilDestroy(*this).Subscribe(
        [this](const ShooterREvents::ShooterPurchasedREvent&) {
            if (!HasEmptySlot()) Dispose();
        });
    WaitSpawn();
}

void ShooterRewardController::WaitSpawn() {
    // Dispose also calls this when no gift stands and a wait is already running; the guard keeps
    // that from starting a second one.
    if (_isWaiting) return;
    _isWaiting = true;
    int seconds = engine::Random::Default().IntInRange(minSec, maxSec);
    engine::Ref<ShooterRewardController> self(this);
    _wait = GetWorld().Get<engine::RoutineSystem>().CallAfter(&Owner(), seconds, [self] {
        ShooterRewardController* controller = self.Get();
        if (!controller) return;
        // Cleared before the try, or the WaitSpawn of a failed try would return at its guard and
        // the cycle would stop.
        controller->_isWaiting = false;
        ShooterReward* spawned = nullptr;
        if (!controller->TrySpawn(spawned)) controller->WaitSpawn();
    });
}

void ShooterRewardController::Dispose() {
    ShooterReward* gift = SpawnedShooterReward.Get();
    // Released here so that the slot is free on return, whenever the destruction gets to
    // OnDestroyed.
    if (gift) gift->ReleaseSlot();
    if (gift && !gift->Owner().IsDestroying()) GetWorld().Destroy(&gift->Owner());
    SpawnedShooterReward.Reset();
    WaitSpawn();
}

bool ShooterRewardController::HasEmptySlot() {
    // Only a slot a shooter can be put on counts: a locked one does not, nor
    // the one the gift holds.
    for (auto& ref : ShooterSpawner::InventorySlotList)
        if (ShooterSlot* slot = ref.Get(); slot && slot->CanPlace()) return true;
    return false;
}

int ShooterRewardController::GiftLevel() {
    int level = 0;
    for (auto& ref : ShooterStatic::AllSlotList) {
        ShooterSlot* slot = ref.Get();
        ShooterBase* shooter = slot ? slot->PlacedShooter.Get() : nullptr;
        // Placed levels 3, 5, 4 give 2, then 4, and 4 stays because 4 < 4 is false.
        if (shooter && level < shooter->Level) level = shooter->Level - 1;
    }
    return level;
}

bool ShooterRewardController::TrySpawn(ShooterReward*& spawnedShooter) {
    spawnedShooter = nullptr;
    if (!HasEmptySlot()) return false;
    ShooterSlot* slot = nullptr;
    for (auto& ref : ShooterStatic::InventoryShooterSlotList)
        if (ShooterSlot* s = ref.Get(); s && s->IsRewardSlot() && s->CanPlace()) {
            slot = s;
            break;
        }
    if (!slot) return false;
    int level = GiftLevel();
    // With startLevel 3, a best shooter of level 4 gives 3 and passes; a best of 3 gives 2 and
    // leads to another wait.
    if (level < startLevel) return false;
    engine::SceneObject* object =
        GetWorld().Instantiate(shooterRewardTemplate, slot->SnapRoot() ? slot->SnapRoot() : &slot->Owner());
    ShooterReward* gift = object ? object->GetComponent<ShooterReward>() : nullptr;
    if (!gift) {
        if (object) GetWorld().Destroy(object);
        return false;
    }
    object->GetTransform().SetParent(&GetTransform(), true);
    SpawnedShooterReward = gift;
    // Build sets the gift's Slot, so it must come before HoldSlot, which reserves nothing while
    // Slot is empty.
    gift->Build(level, slot);
    // The slot stays empty for the grid, but purchases and drops keep off it
    // while the gift stands, so no shooter lands under the gift.
    gift->HoldSlot();
    engine::Ref<ShooterRewardController> self(this);
    // A declined ad also ends in Dispose: the gift goes and a new wait begins.
    KivExtras::CombineAction(gift->OnPurchasedAction, std::function<void()>([self] {
                                 if (auto* controller = self.Get()) controller->Dispose();
                             }));
    spawnedShooter = gift;
    return true;
}

}  // namespace Project
