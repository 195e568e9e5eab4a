#pragma once

#include <string_view>
#include <vector>

#include "core/events/Subscription.h"
#include "core/managers/KManagerBase.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "services/tutorial/KTutorialTask.h"

namespace KivExtras {

class KTutorialSave;

// Runs the tutorial chain: starts it at the first stage build of a run,
// moves to the next task when one completes, and records when the whole
// tutorial is finished. While the tutorial is unfinished every run starts
// from a fresh game: the progress and currency records are reset when the
// manager awakens, unless the tutorial record was unreadable or the progress
// is past the first stage (then nothing is reset; past it, the tutorial counts
// as finished).
class KTutorialManager : public KivCore::KManagerBase {
public:
    // The record of the game's progress, found by its file name in the save
    // registry (it belongs to the gameplay, which sits above this layer).
    static constexpr std::string_view kProgressSavePath = "ShooterSave";

    std::vector<engine::Ref<KTutorialTask>> taskList;
    // The skip button: shown while the chain runs, hidden once the tutorial
    // is finished, and removed in a run that starts finished.
    engine::Ref<engine::SceneObject> finishButton;

    static inline engine::Ref<KTutorialManager> Instance;

    KTutorialTask* ActiveTask() const { return activeTask_.Get(); }
    bool IsTutorialStarted() const { return _isTutorialStarted; }

    void KAwake() override;
    void KStart() override;

    // After each stage build: the OnBuilt pass over the unfinished tasks,
    // then the chain's start (once per run).
    void CheckTutorial();
    void StartTutorial();
    void FinishTutorial();

    void OnDestroyed() override;

private:
    static KTutorialSave& Record();
    void Subscribe();
    void OnTaskCompleted(KTutorialTask* task);
    void ShowFinishButton(bool show);

    std::vector<KivCore::Subscription> _disposables;
    engine::Ref<KTutorialTask> activeTask_;
    bool _isTutorialStarted = false;
};

}  // namespace KivExtras
