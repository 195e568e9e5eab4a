#include "gameplay/tutorial_tasks/TutorialTask_0_Init.h"

#include "engine/tween/Tweens.h"
#include "gameplay/shooters/ShooterStatic.h"
#include "services/stock/StockStatic.h"

namespace Project {

void TutorialTask_0_Init::OnActivated() {
    TutorialSteps::ReportStart(kStep);
    // Game-time calls tied to the task's object: they pause with the game and
    // die with the object.
    engine::Tweens::DelayedCall(kDialogDelay, [this] { PlayDialog(); }).SetLink(&Owner());
    ShooterStatic::SetInteraction(true);
    KivExtras::StockStatic::SetStock(KivExtras::StockTypes::Coin, 0);
    engine::Tweens::DelayedCall(kDuration, [this] {
        TutorialSteps::ReportEnd(kStep);
        Complete();
    }).SetLink(&Owner());
}

}  // namespace Project
