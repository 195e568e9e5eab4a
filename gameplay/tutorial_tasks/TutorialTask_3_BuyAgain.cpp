#include "gameplay/tutorial_tasks/TutorialTask_3_BuyAgain.h"

#include "core/events/RBuss.h"
#include "gameplay/exp/ExpStatic.h"
#include "gameplay/shooters/ShooterREvents.h"
#include "services/stock/StockREvents.h"

namespace Project {

void TutorialTask_3_BuyAgain::Track() {
    _disposable = KivCore::RBuss::OnEvent<KivExtras::StockREvents::StockValueChangedREvent>()
                      .TakeUntilDestroy(Owner())
                      .Subscribe([this](const KivExtras::StockREvents::StockValueChangedREvent&) {
                          if (!TutorialSteps::CanPurchaseShooter()) return;
                          Activate();
                          _disposable.Dispose();
                      });
    // Activation ends tracking first, so a coin change published while the
    // step starts cannot start it a second time.
    TrackDisposableList.push_back(_disposable);
}

void TutorialTask_3_BuyAgain::OnActivated() {
    if (spawnedTapper_) return;  // already running
    TutorialSteps::ReportStart(kStep);
    PlayDialog();
    ExpStatic::IgnoreExp = true;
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

void TutorialTask_3_BuyAgain::OnFinished() {
    ExpStatic::IgnoreExp = false;
    TutorialSteps::SetPurchaseButtonLocked(true);
    TutorialSteps::DestroyHand(spawnedTapper_);
}

}  // namespace Project
