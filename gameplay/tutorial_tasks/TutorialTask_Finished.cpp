/*
 * Saves the tutorial as finished before it lifts the interaction lock and completes;
 * OnTutorialFinished lifts the same lock without touching the record.
 */
#include "gameplay/tutorial_tasks/TutorialTask_Finished.h"

#include "core/save/KSaver.h"
#include "gameplay/shooters/ShooterStatic.h"
#include "services/tutorial/KTutorialSave.h"

namespace Project {

void TutorialTask_Finished::OnActivated() {
    auto& record = KivCore::KSaver::GetSaveData<KivExtras::KTutorialSave>();
    record.TutorialFinished = true;
    record.Save();
    ShooterStatic::SetInteraction(false);
    Complete();
}

void TutorialTask_Finished::OnTutorialFinished() {
    ShooterStatic::SetInteraction(false);
}

}  // namespace Project
