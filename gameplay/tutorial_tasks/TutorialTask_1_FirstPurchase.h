#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "gameplay/tutorial_tasks/TutorialSteps.h"
#include "services/tutorial/KTutorialTask.h"
#include "services/tutorial/TutorialHandUITapper.h"

namespace Project {

// Points at the add-shooter button, the only thing unlocked, until the
// player buys the first shooter.
class TutorialTask_1_FirstPurchase : public KivExtras::KTutorialTask {
public:
    static constexpr TutorialStep kStep{2, "FirstPurchase", "Tutorial 2 Started", "Tutorial 2 Finished"};

    std::string tapper;  // template of a TutorialHandUITapper

    KivExtras::TutorialHandUITapper* SpawnedTapper() const { return spawnedTapper_.Get(); }

    void OnBuilt() override {}
    void OnActivated() override;
    void OnFinished() override;

private:
    engine::Ref<KivExtras::TutorialHandUITapper> spawnedTapper_;
};

}  // namespace Project
