#include "gameplay/tutorial_tasks/TutorialTask_4_Merge.h"

#include "core/events/RBuss.h"
#include "engine/log/Log.h"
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
    if (from) {
        _shooter = from->PlacedShooter;
        TutorialSteps::SetShooterLocked(_shooter, false);
    }
    if (to) {
        _shooter2 = to->PlacedShooter;
        TutorialSteps::SetShooterLocked(_shooter2, false);
    }
    if (!from || !to) {
        // The steps before leave one shooter in the inventory and one on an
        // active slot; without both there is no pair to point at.
        engine::Log::Warning(std::string("Tutorial step Merge: no shooter ") +
                             (from ? "on an active slot" : "in the inventory"));
        if (spawnedHand_) spawnedHand_->Owner().SetActive(false);
        return;
    }
    // Between the slots themselves: the shooters sit on them.
    if (spawnedHand_) spawnedHand_->Build(&from->Owner(), &to->Owner(), true);
}

void TutorialTask_4_Merge::OnFinished() {
    TutorialSteps::SetShooterLocked(_shooter, true);
    TutorialSteps::SetShooterLocked(_shooter2, true);
    TutorialSteps::DestroyHand(spawnedHand_);
}

}  // namespace Project
