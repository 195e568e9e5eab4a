#pragma once

#include "services/tutorial/KTutorialTask.h"

namespace Project {

// Closes the tutorial: records it as finished and unlocks everything. It
// marks the record itself, so the manager ignores its completion and sends
// no finished message.
class TutorialTask_Finished : public KivExtras::KTutorialTask {
public:
    void OnBuilt() override {}
    void OnActivated() override;
    void OnFinished() override {}
    // A tutorial ended early never reaches this task: unlock here too.
    void OnTutorialFinished() override;
};

}  // namespace Project
