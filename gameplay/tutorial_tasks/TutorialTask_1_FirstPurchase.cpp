#include "gameplay/tutorial_tasks/TutorialTask_1_FirstPurchase.h"

#include "core/events/RBuss.h"
#include "gameplay/shooters/ShooterREvents.h"

namespace Project {

void TutorialTask_1_FirstPurchase::OnActivated() {
    if (spawnedTapper_) return;  // already running
    PlayDialog();
    TutorialSteps::ReportStart(kStep);
    ActiveDisposableList.push_back(KivCore::RBuss::OnEvent<ShooterREvents::ShooterPurchasedREvent>()
                                       .First()
                                       .TakeUntilDestroy(Owner())
                                       .Subscribe([this](const ShooterREvents::ShooterPurchasedREvent&) {
                                           TutorialSteps::ReportEnd(kStep);
                                           Complete();
                                       }));
    TutorialSteps::SetPurchaseButtonLocked(false);
    spawnedTapper_ = TutorialSteps::SpawnHand<KivExtras::TutorialHandUITapper>(tapper, Owner());
    if (spawnedTapper_) {
        spawnedTapper_->Build(TutorialSteps::PurchaseButtonObject(), true);
        spawnedTapper_->Owner().SetActive(true);
    }
}

void TutorialTask_1_FirstPurchase::OnFinished() {
    TutorialSteps::SetPurchaseButtonLocked(true);
    TutorialSteps::DestroyHand(spawnedTapper_);
}

}  // namespace Project
