/*
 * Runs the first-purchase step: activation plays the dialog, reports the start and leaves the wait
 * to AwaitPurchase, which OnFinished undoes.
 */
#include "gameplay/tutorial_tasks/TutorialTask_1_FirstPurchase.h"

namespace Project {

void TutorialTask_1_FirstPurchase::OnActivated() {
    if (spawnedTapper_) return;  // already running
    PlayDialog();
    TutorialSteps::ReportStart(kStep);
    spawnedTapper_ = TutorialSteps::AwaitPurchase(*this, kStep, tapper);
}

void TutorialTask_1_FirstPurchase::OnFinished() {
    TutorialSteps::EndPurchaseWait(spawnedTapper_);
}

}  // namespace Project
