#include "services/tutorial/KTutorialManager.h"

#include "core/events/RBuss.h"
#include "core/save/KSaver.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "services/stock/StockSave.h"
#include "services/tutorial/KTutorialREvents.h"
#include "services/tutorial/KTutorialSave.h"

namespace KivExtras {
namespace {

using KivCore::KSaver;
using KivCore::RBuss;

void ResetRecordByPath(std::string_view savePath) {
    for (const auto& record : KSaver::GetReflectedSaveList()) {
        if (record->GetSavePath() == savePath) {
            record->ResetSave();
            return;
        }
    }
    // Only a build without the gameplay lacks the progress record; there is
    // nothing of it to reset then.
}

}  // namespace

// Always the live record: a reset elsewhere (the cheat panel) replaces it,
// and a flag written on an old copy would never reach the file.
KTutorialSave& KTutorialManager::Record() {
    return KSaver::GetSaveData<KTutorialSave>();
}

void KTutorialManager::KAwake() {
    Instance = InitSingleton<KTutorialManager>();
    KManagerBase::KAwake();
    if (!Record().TutorialFinished) {
        const KivCore::KBaseSave* progress = KSaver::FindSaveDataByPath(kProgressSavePath);
        if (progress && progress->ShowsPlayPastFirstStage()) {
            // The tutorial record was lost or unreadable: the progress proves
            // the tutorial was played through, so it must not replay and wipe it.
            Record().TutorialFinished = true;
            Record().Save();
            engine::Log::Warning(
                "the tutorial record says unfinished but the progress is past the first "
                "stage; the tutorial counts as finished and the progress is kept");
        } else if (KSaver::RecoveredFromBadFile<KTutorialSave>()) {
            // Defaults read in place of an unreadable record say nothing about
            // the other records, so they are kept as they are.
            engine::Log::Warning(
                "the tutorial record was unreadable; it starts again without resetting "
                "the progress and currency records");
        } else {
            ResetRecordByPath(kProgressSavePath);
            KSaver::ResetSave<StockSave>();
        }
    }
    Subscribe();
}

void KTutorialManager::KStart() {
    KManagerBase::KStart();
}

void KTutorialManager::Subscribe() {
    if (Record().TutorialFinished) return;
    _disposables.push_back(
        RBuss::OnEvent<KTutorialREvents::TaskActivatedREvent>().TakeUntilDisable(*this).Subscribe(
            [this](const KTutorialREvents::TaskActivatedREvent& e) { activeTask_ = e.Task; }));
    _disposables.push_back(
        RBuss::OnEvent<KTutorialREvents::TaskCompletedREvent>().TakeUntilDisable(*this).Subscribe(
            [this](const KTutorialREvents::TaskCompletedREvent& e) { OnTaskCompleted(e.Task.Get()); }));
}

void KTutorialManager::OnTaskCompleted(KTutorialTask* task) {
    // The chain's last task marks the record itself before it completes.
    if (Record().TutorialFinished) ShowFinishButton(false);
    if (Record().TutorialFinished || !task) return;
    int index = -1;
    for (size_t i = 0; i < taskList.size(); ++i) {
        if (taskList[i] && taskList[i]->GetID() == task->GetID()) {
            index = static_cast<int>(i);
            break;
        }
    }
    // A task that is not in the chain must not restart it from the top.
    if (index < 0) {
        engine::Log::Warning("Completed tutorial task is not in the task list: " + task->GetID());
        return;
    }
    if (static_cast<size_t>(index) + 1 >= taskList.size()) {
        FinishTutorial();
        return;
    }
    KTutorialTask* next = taskList[static_cast<size_t>(index) + 1].Get();
    if (!next) return;
    if (next->IsTrackable())
        next->Track();
    else
        next->Activate();
}

void KTutorialManager::CheckTutorial() {
    if (Record().TutorialFinished) {
        for (auto& task : taskList)
            if (task) GetWorld().Destroy(&task->Owner());
        if (finishButton) GetWorld().Destroy(finishButton.Get());
        return;
    }
    for (auto& task : taskList)
        if (task && !task->CheckCompleted()) task->OnBuilt();
    if (!Record().TutorialFinished) StartTutorial();
}

void KTutorialManager::StartTutorial() {
    if (_isTutorialStarted) return;
    _isTutorialStarted = true;
    if (taskList.empty() || !taskList.front()) {
        engine::Log::Warning("The tutorial has no first task to start.");
        return;
    }
    // The first task starts the chain even when it is recorded as completed.
    taskList.front()->Activate();
    RBuss::Publish(KTutorialREvents::TutorialStartedREvent());
    ShowFinishButton(true);
}

void KTutorialManager::ShowFinishButton(bool show) {
    if (finishButton) finishButton->SetActive(show);
}

void KTutorialManager::FinishTutorial() {
    KTutorialSave& record = Record();
    record.TutorialFinished = true;
    record.Save();
    RBuss::Publish(KTutorialREvents::TutorialFinishedREvent());
    for (auto& subscription : _disposables) subscription.Dispose();
    // A finish before the chain's end (the skip button) also ends the task
    // that is running, so its hand, dialog and single-item locks go with it,
    // and then undoes what the tutorial put on the whole game.
    for (auto& task : taskList)
        if (task) task->EndEarly();
    for (auto& task : taskList)
        if (task) task->DisposeAll();
    for (auto& task : taskList)
        if (task) task->OnTutorialFinished();
    ShowFinishButton(false);
}

void KTutorialManager::OnDestroyed() {
    KManagerBase::OnDestroyed();
    if (Instance == this) Instance.Reset();
}

}  // namespace KivExtras
