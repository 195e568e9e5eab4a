#include "gameplay/tutorial_tasks/TutorialTask_0_Init.h"

#include "engine/tween/Tweens.h"
#include "gameplay/shooters/ShooterStatic.h"
#include "services/stock/StockStatic.h"

namespace Project {

void TutorialTask_0_Init::OnActivated() {
    TutorialSteps::ReportStart(kStep);
    // Game-time calls tied to the task's object: they pause with the game and
    // die with the object.
    dialogCall_ = engine::Tweens::DelayedCall(kDialogDelay, [this] { PlayDialog(); }).SetLink(&Owner());
    ShooterStatic::SetInteraction(true);
    KivExtras::StockStatic::SetStock(KivExtras::StockTypes::Coin, 0);
    completeCall_ = engine::Tweens::DelayedCall(kDuration, [this] {
                        completeCall_ = {};  // running now: nothing left to drop
                        TutorialSteps::ReportEnd(kStep);
                        Complete();
                    }).SetLink(&Owner());
}

void TutorialTask_0_Init::OnFinished() {
    dialogCall_.Kill();
    completeCall_.Kill();
}

}  // namespace Project
