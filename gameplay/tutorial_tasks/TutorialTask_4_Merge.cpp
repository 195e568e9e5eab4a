/*
 * Runs the merge step. Activation subscribes to the merge message, then unlocks the first shooter
 * of the inventory and the first on an active slot and sets the hand between them. The merge
 * reports the end and completes the task; OnFinished locks whatever is left of the pair.
 */
#include "gameplay/tutorial_tasks/TutorialTask_4_Merge.h"

#include "core/events/RBuss.h"
#include "gameplay/shooters/ShooterREvents.h"
#include "gameplay/shooters/ShooterStatic.h"

namespace Project {

void TutorialTask_4_Merge::OnActivated() {
    if (spawnedHand_) return;  // already running
    TutorialSteps::ReportStart(kStep);
    _disposable =
        KivCore::RBuss::OnEvent<ShooterREvents::ShooterMergedREvent>().TakeUntilDestroy(Owner()).Subscribe(
            [this](const ShooterREvents::ShooterMergedREvent&) {
                TutorialSteps::ReportEndEventFirst(kStep);
                _disposable.Dispose();
                Complete();
            });
    PlayDialog();
    spawnedHand_ = TutorialSteps::SpawnHand<KivExtras::TutorialHandUIMover>(hand, Owner());

    ShooterSlot* from = TutorialSteps::FirstFilledSlot(ShooterStatic::InventoryShooterSlotList);
    ShooterSlot* to = TutorialSteps::FirstFilledSlot(ShooterStatic::ActiveShooterSlotList);
    // Both references are kept because the slots may have changed by the time OnFinished runs.
    _shooter = TutorialSteps::UnlockShooterOn(from);
    _shooter2 = TutorialSteps::UnlockShooterOn(to);
    // Between the slots themselves: the shooters sit on them.
    TutorialSteps::PointHand(
        spawnedHand_.Get(), from ? &from->Owner() : nullptr, to ? &to->Owner() : nullptr,
        std::string("Tutorial step Merge: no shooter ") + (from ? "on an active slot" : "in the inventory"));
}

void TutorialTask_4_Merge::OnFinished() {
    // After a merge these calls may find a shooter gone or being destroyed, and SetShooterLocked
    // then does nothing.
    TutorialSteps::SetShooterLocked(_shooter, true);
    TutorialSteps::SetShooterLocked(_shooter2, true);
    TutorialSteps::DestroyHand(spawnedHand_);
}

}  // namespace Project
