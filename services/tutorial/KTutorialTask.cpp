/*
 * Drives one tutorial task through activation, completion and finish. Activate ends tracking
 * before the subclass hook runs; Complete writes the save record if asked, tells listeners, then
 * calls Finish, which EndEarly also uses. Build consults the record, so OnBuilt is skipped for a
 * task already done.
 */
#include "services/tutorial/KTutorialTask.h"

#include "core/events/RBuss.h"
#include "core/save/KSaver.h"
#include "engine/log/Log.h"
#include "services/tutorial/KTutorialREvents.h"
#include "services/tutorial/KTutorialSave.h"

namespace KivExtras {

void KTutorialTask::OnCreate() {
    // No dialog shows before its task plays it.
    if (dialog) dialog->Hide();
}

void KTutorialTask::DisposeEach(std::vector<KivCore::Subscription>& list) {
    for (auto& subscription : list) subscription.Dispose();
}

void KTutorialTask::FinishTrack() {
    DisposeEach(TrackDisposableList);
}

void KTutorialTask::Activate() {
    FinishTrack();
    isActive_ = true;
    OnActivated();
    KivCore::RBuss::Publish(KTutorialREvents::TaskActivatedREvent(this));
}

void KTutorialTask::Complete() {
    // Set before the callback and the event, so an EndEarly reached from either does nothing and
    // leaves Finish to the call below.
    isCompleted_ = true;
    if (saveAfterComplete) {
        auto& record = KivCore::KSaver::GetSaveData<KTutorialSave>();
        record.CompleteTask(id);
        record.Save();
    }
    if (OnCompletedAction) OnCompletedAction();
    // The manager starts the next task during this delivery, before this one
    // hides its dialog and runs OnFinished.
    KivCore::RBuss::Publish(KTutorialREvents::TaskCompletedREvent(this));
    Finish();
}

void KTutorialTask::Finish() {
    isActive_ = false;
    if (dialog) dialog->Hide();
    OnFinished();
    // Disposed after OnFinished, so the hook runs before the task's subscriptions go.
    DisposeEach(ActiveDisposableList);
}

void KTutorialTask::DisposeAll() {
    DisposeEach(TrackDisposableList);
    DisposeEach(ActiveDisposableList);
}

void KTutorialTask::EndEarly() {
    // A task that completed is finishing already.
    if (isActive_ && !isCompleted_) Finish();
}

bool KTutorialTask::CheckCompleted() {
    if (isCompleted_) return true;
    KTutorialSaveInfo info;
    // An entry in the record overrides isSaved_, even with false; without an entry the last value,
    // such as one from SetIsSaved, stands.
    if (KivCore::KSaver::GetSaveData<KTutorialSave>().TutorialSaveInfoDict.TryGetValue(id, info)) {
        isSaved_ = info.IsCompleted;
        return isSaved_;
    }
    return isSaved_;
}

void KTutorialTask::Build() {
    if (!CheckCompleted()) OnBuilt();
}

void KTutorialTask::PlayDialog() {
    if (dialog)
        dialog->Play(dialogText, dialogClip);
    else
        engine::Log::Warning("Dialog is not assigned for task: " + id);
}

}  // namespace KivExtras
