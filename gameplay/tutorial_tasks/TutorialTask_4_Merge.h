#pragma once

#include <string>

#include "core/events/Subscription.h"
#include "engine/scene/Ref.h"
#include "gameplay/shooters/ShooterBase.h"
#include "gameplay/tutorial_tasks/TutorialSteps.h"
#include "services/tutorial/KTutorialTask.h"
#include "services/tutorial/TutorialHandUIMover.h"

namespace Project {

// Shows how to merge the inventory shooter into the active one; only those
// two can be dragged.
class TutorialTask_4_Merge : public KivExtras::KTutorialTask {
public:
    static constexpr TutorialStep kStep{5, "Merge", "Tutorial 5 Started", "Tutorial 5 Finished"};

    std::string hand;  // template of a TutorialHandUIMover

    KivExtras::TutorialHandUIMover* SpawnedHand() const { return spawnedHand_.Get(); }

    void OnBuilt() override {}
    void OnActivated() override;
    void OnFinished() override;

private:
    engine::Ref<KivExtras::TutorialHandUIMover> spawnedHand_;
    KivCore::Subscription _disposable;
    engine::Ref<ShooterBase> _shooter;
    engine::Ref<ShooterBase> _shooter2;
};

}  // namespace Project
