#include "gameplay/tutorial_tasks/TutorialTask_2_PlaceToActive.h"

#include "core/events/RBuss.h"
#include "engine/log/Log.h"
#include "gameplay/shooters/ShooterREvents.h"
#include "gameplay/shooters/ShooterStatic.h"

namespace Project {

void TutorialTask_2_PlaceToActive::OnActivated() {
    if (spawnedHand_) return;  // already running
    TutorialSteps::ReportStart(kStep);
    _disposable =
        KivCore::RBuss::OnEvent<ShooterREvents::ShooterPlacedREvent>().TakeUntilDestroy(Owner()).Subscribe(
            [this](const ShooterREvents::ShooterPlacedREvent& e) {
                ShooterBase* placed = e.PlacedShooter.Get();
                // Moves inside the inventory do not count.
                if (!placed || TutorialSteps::IsInventorySlot(placed->Slot.Get())) return;
                _disposable.Dispose();
                TutorialSteps::ReportEndEventFirst(kStep);
                Complete();
            });
    PlayDialog();
    spawnedHand_ = TutorialSteps::SpawnHand<KivExtras::TutorialHandUIMover>(hand, Owner());

    ShooterSlot* from = TutorialSteps::FirstFilledSlot(ShooterStatic::InventoryShooterSlotList);
    ShooterSlot* to = TutorialSteps::FirstPlaceableSlot(ShooterStatic::ActiveShooterSlotList);
    if (from) {
        _shooter = from->PlacedShooter;
        TutorialSteps::SetShooterLocked(_shooter, false);
    }
    if (!from || !to) {
        // The steps before leave a shooter in the inventory and a free active
        // slot; without them there is nothing to point at, but the step still
        // ends with the next drop on an active slot.
        engine::Log::Warning(std::string("Tutorial step PlaceToActive: no ") +
                             (from ? "free active slot" : "shooter in the inventory"));
        if (spawnedHand_) spawnedHand_->Owner().SetActive(false);
        return;
    }
    if (spawnedHand_)
        spawnedHand_->Build(TutorialSteps::SnapPoint(*from), TutorialSteps::SnapPoint(*to), true);
}

void TutorialTask_2_PlaceToActive::OnFinished() {
    TutorialSteps::SetShooterLocked(_shooter, true);
    TutorialSteps::DestroyHand(spawnedHand_);
}

}  // namespace Project
