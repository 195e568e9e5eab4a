/*
 * Moves the game on from a completed stage to the next one and resets the shared stage state.
 * SpawnNextStage does its refusals first, then works through the progress record, the publisher
 * port, the stage manager and the experience values, so a refused call leaves them all untouched.
 */
#include "gameplay/stage/StageStatic.h"

#include "core/ports/PublisherPort.h"
#include "core/save/KSaver.h"
#include "engine/app/ProcessState.h"
#include "engine/log/Log.h"
#include "gameplay/exp/ExpStatic.h"
#include "gameplay/shooters/ShooterSave.h"
#include "gameplay/stage/StageBase.h"
#include "gameplay/stage/StageManager.h"

namespace Project {

void StageStatic::SetCurrentStage(StageBase* stage) {
    CurrentStage = stage;
}

bool StageStatic::SpawnNextStage() {
    StageManager* manager = StageManager::Instance.Get();
    if (!manager) {
        engine::Log::Warning("next stage asked for with no stage manager; ignored");
        return false;
    }
    // A second change started while one runs would build a stage beside a
    // stage that is still swinging in; the count must not move either.
    if (manager->IsChanging()) {
        engine::Log::Warning("next stage asked for while a stage change runs; ignored");
        return false;
    }
    ShooterSave& save = KivCore::KSaver::GetSaveData<ShooterSave>();
    // The old count names the completed level and the raised one the started level: with a count
    // of 4, level 4 is reported completed, then level 5 is reported started and spawned.
    KivCore::PublisherPort::Get().LevelCompleted(save.CompletedStageCount);
    save.CompletedStageCount += 1;
    KivCore::PublisherPort::Get().LevelStarted(save.CompletedStageCount);
    manager->SpawnStage(save.CompletedStageCount);
    save.GetStageInfo(save.CompletedStageCount).currentExp = ExpStatic::Temp().CurrentExpRP.Value();
    StageBase* stage = manager->SpawnedStage.Get();
    // Read after the spawn, so the requirement is the new stage's; it is 0 when no stage came up.
    ExpStatic::SetMaxExp(stage ? stage->RequiredExp() : 0);
    ExpStatic::SetCurrentExp(0);
    save.Save();
    return true;
}

void StageStatic::ResetForTests() {
    CurrentStage.Reset();
    CurrentStageIndex = 0;
    IsInteractionDisabled = false;
    IsStageChanging = false;
}

}  // namespace Project

// Static fields keep their values for the whole process, so the reset is registered with the
// engine.
ENGINE_PROCESS_STATE(3, "StageStatic", [] { Project::StageStatic::ResetForTests(); })
