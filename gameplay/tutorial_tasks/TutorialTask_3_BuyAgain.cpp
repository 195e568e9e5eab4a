#include "gameplay/tutorial_tasks/TutorialTask_3_BuyAgain.h"

#include "core/events/RBuss.h"
#include "gameplay/exp/ExpStatic.h"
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
    spawnedTapper_ = TutorialSteps::AwaitPurchase(*this, kStep, tapper);
}

void TutorialTask_3_BuyAgain::OnFinished() {
    ExpStatic::IgnoreExp = false;
    TutorialSteps::EndPurchaseWait(spawnedTapper_);
}

}  // namespace Project
