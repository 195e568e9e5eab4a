#pragma once

#include "engine/scene/Ref.h"

namespace Project {

class StageBase;

// The stage in play, its index and the interaction lock, shared by every gameplay system.
class StageStatic {
public:
    StageStatic() = delete;

    static inline engine::Ref<StageBase> CurrentStage;
    static inline int CurrentStageIndex = 0;
    // While set, shooters cannot be dragged (the stage-complete flow runs).
    static inline bool IsInteractionDisabled = false;
    // From the start of a stage change to its finished message (the stage
    // manager keeps it). Board buttons and the booster balloon take no taps
    // then: what they opened would act on a stage that is going away, or
    // freeze the change halfway.
    static inline bool IsStageChanging = false;

    static void SetStageIndex(int index) { CurrentStageIndex = index; }
    static void SetCurrentStage(StageBase* stage);
    static void SetInteractionDisabled(bool disabled) { IsInteractionDisabled = disabled; }

    // Completes the stage in play and starts the next: the completed count
    // rises, the new stage is spawned and its experience starts at 0 of its
    // requirement; the progress record is saved. False, with nothing changed,
    // when there is no stage manager or a stage change is still running.
    static bool SpawnNextStage();

    static void ResetForTests();
};

}  // namespace Project
