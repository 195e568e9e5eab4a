#include "gameplay/exp/ExpManager.h"

#include "core/events/RBuss.h"
#include "core/save/KSaver.h"
#include "engine/log/Log.h"
#include "gameplay/exp/ExpPanel.h"
#include "gameplay/exp/ExpStatic.h"
#include "gameplay/shooters/ShooterSave.h"
#include "gameplay/stage/StageREvents.h"

namespace Project {

void ExpManager::KAwake() {
    Instance = InitSingleton<ExpManager>();
    KManagerBase::KAwake();
    // A manager made from a catalog template finds the scene's bar.
    if (!expPanel) expPanel = GetWorld().FindFirst<ExpPanel>();
    KivCore::RBuss::OnEvent<StageREvents::StageChangeProcessStartedREvent>()
        .TakeUntilDestroy(Owner())
        .Subscribe([this](const StageREvents::StageChangeProcessStartedREvent&) { _isStageLoaded = true; });
}

void ExpManager::KStart() {
    KManagerBase::KStart();
    if (!expPanel) expPanel = GetWorld().FindFirst<ExpPanel>();
    if (auto* panel = expPanel.Get()) {
        panel->RegisterREvents();
    } else {
        engine::Log::Error("experience manager without an experience bar");
    }
}

void ExpManager::OnDisable() {
    KManagerBase::OnDisable();
    // Before a stage has been loaded into the bar it holds 0, not the saved
    // experience; writing it then would erase the stage's progress.
    if (!_isStageLoaded) return;
    ShooterSave& save = KivCore::KSaver::GetSaveData<ShooterSave>();
    save.GetStageInfo(save.CompletedStageCount).currentExp = ExpStatic::Temp().CurrentExpRP.Value();
    save.Save();
}

}  // namespace Project
