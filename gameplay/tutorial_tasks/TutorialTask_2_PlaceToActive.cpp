/*
 * Runs the step in which a shooter is dragged from the inventory to an active slot. Activation
 * subscribes to placements, spawns the hand, unlocks one shooter and points the way; a placement
 * outside the inventory completes the step, and OnFinished locks the shooter again.
 */
#include "gameplay/tutorial_tasks/TutorialTask_2_PlaceToActive.h"

#include "core/events/RBuss.h"
#include "gameplay/shooters/ShooterREvents.h"
#include "gameplay/shooters/ShooterStatic.h"

namespace Project {

void TutorialTask_2_PlaceToActive::OnActivated() {
    if (spawnedHand_) return;  // already running
    TutorialSteps::ReportStart(kStep);
    // Not limited to the first message: a move inside the inventory must leave the subscription
    // running for the real placement.
    _disposable =
        KivCore::RBuss::OnEvent<ShooterREvents::ShooterPlacedREvent>().TakeUntilDestroy(Owner()).Subscribe(
            [this](const ShooterREvents::ShooterPlacedREvent& e) {
                ShooterBase* placed = e.PlacedShooter.Get();
                // Moves inside the inventory do not count.
                if (!placed || TutorialSteps::IsInventorySlot(placed->Slot.Get())) return;
                // Dropped before Complete, so a further placement cannot end the step twice.
                _disposable.Dispose();
                TutorialSteps::ReportEndEventFirst(kStep);
                Complete();
            });
    PlayDialog();
    spawnedHand_ = TutorialSteps::SpawnHand<KivExtras::TutorialHandUIMover>(hand, Owner());

    ShooterSlot* from = TutorialSteps::FirstFilledSlot(ShooterStatic::InventoryShooterSlotList);
    _shooter = TutorialSteps::UnlockShooterOn(from);  // only this shooter can be dragged
    ShooterSlot* to = TutorialSteps::FirstPlaceableSlot(ShooterStatic::ActiveShooterSlotList);
    // With both ends missing, the warning names the inventory, since from is tested first.
    TutorialSteps::PointHand(spawnedHand_.Get(), from ? TutorialSteps::SnapPoint(*from) : nullptr,
                             to ? TutorialSteps::SnapPoint(*to) : nullptr,
                             std::string("Tutorial step PlaceToActive: no ") +
                                 (from ? "free active slot" : "shooter in the inventory"));
}

void TutorialTask_2_PlaceToActive::OnFinished() {
    TutorialSteps::SetShooterLocked(_shooter, true);
    TutorialSteps::DestroyHand(spawnedHand_);
}

}  // namespace Project
