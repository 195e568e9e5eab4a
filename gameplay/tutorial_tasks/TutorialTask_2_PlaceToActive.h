#pragma once

#include <string>

#include "core/events/Subscription.h"
#include "engine/scene/Ref.h"
#include "gameplay/shooters/ShooterBase.h"
#include "gameplay/tutorial_tasks/TutorialSteps.h"
#include "services/tutorial/KTutorialTask.h"
#include "services/tutorial/TutorialHandUIMover.h"

namespace Project {

// Shows the new shooter's way from the inventory to a free active slot; only
// that shooter can be dragged, and only a drop on an active slot counts.
class TutorialTask_2_PlaceToActive : public KivExtras::KTutorialTask {
public:
    static constexpr TutorialStep kStep{3, "PlaceToActive", "Tutorial 3 Started", "Tutorial 3 Finished"};

    std::string hand;  // template of a TutorialHandUIMover

    KivExtras::TutorialHandUIMover* SpawnedHand() const { return spawnedHand_.Get(); }
    ShooterBase* Shooter() const { return _shooter.Get(); }

    void OnBuilt() override {}
    void OnActivated() override;
    void OnFinished() override;

private:
    engine::Ref<KivExtras::TutorialHandUIMover> spawnedHand_;
    KivCore::Subscription _disposable;
    engine::Ref<ShooterBase> _shooter;
};

}  // namespace Project
