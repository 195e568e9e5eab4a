#pragma once

#include "engine/tween/TweenHandle.h"
#include "gameplay/tutorial_tasks/TutorialSteps.h"
#include "services/tutorial/KTutorialTask.h"

namespace Project {

// The opening step: everything is locked and the coins read 0 while the
// board runs for a few seconds and the dialog introduces the game.
class TutorialTask_0_Init : public KivExtras::KTutorialTask {
public:
    static constexpr TutorialStep kStep{1, "Init", "Tutorial 1 Started", "Tutorial 1 Finished"};
    static constexpr float kDialogDelay = 0.5f;
    static constexpr float kDuration = 4.5f;

    void OnBuilt() override {}
    void OnActivated() override;
    // Drops the pending dialog and completion when the tutorial ends early.
    void OnFinished() override;

private:
    engine::TweenRef dialogCall_;
    engine::TweenRef completeCall_;
};

}  // namespace Project
