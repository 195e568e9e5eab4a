#pragma once

#include <string>

#include "core/events/Subscription.h"
#include "engine/scene/Ref.h"
#include "gameplay/tutorial_tasks/TutorialSteps.h"
#include "services/tutorial/KTutorialTask.h"
#include "services/tutorial/TutorialHandUITapper.h"

namespace Project {

// Waits (tracked) until the coins pay for a second shooter, then points at
// the add-shooter button with the experience frozen until the purchase.
class TutorialTask_3_BuyAgain : public KivExtras::KTutorialTask {
public:
    static constexpr TutorialStep kStep{4, "BuyAgain", "Tutorial 4 Started", "Tutorial 4 Finished"};

    std::string tapper;  // template of a TutorialHandUITapper

    KivExtras::TutorialHandUITapper* SpawnedTapper() const { return spawnedTapper_.Get(); }

    void Track() override;
    void OnBuilt() override {}
    void OnActivated() override;
    void OnFinished() override;

private:
    engine::Ref<KivExtras::TutorialHandUITapper> spawnedTapper_;
    KivCore::Subscription _disposable;
};

}  // namespace Project
