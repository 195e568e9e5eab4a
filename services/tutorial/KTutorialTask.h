#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/events/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "services/tutorial/TutorialDialog.h"

namespace KivExtras {

// One step of the tutorial chain. The manager activates it (or, for a
// trackable task, lets it watch for its own start); the task shows its
// dialog, waits for its goal and calls Complete, which hands over to the next
// task before this one finishes.
class KTutorialTask : public engine::Component {
public:
    std::string id;
    bool isTrackable = false;
    bool saveAfterComplete = false;
    engine::Ref<TutorialDialog> dialog;
    std::string dialogText;
    std::string dialogClip;  // a sound name; empty for none
    std::function<void()> OnCompletedAction;

    // Disposed when the task finishes.
    std::vector<KivCore::Subscription> ActiveDisposableList;
    // Disposed when tracking ends.
    std::vector<KivCore::Subscription> TrackDisposableList;

    bool IsTrackable() const { return isTrackable; }
    TutorialDialog* Dialog() const { return dialog.Get(); }
    bool IsSaved() const { return isSaved_; }
    bool IsCompleted() const { return isCompleted_; }
    // Activated and not finished yet.
    bool IsActive() const { return isActive_; }
    const std::string& GetID() const { return id; }

    // Waits for the task's own start condition; nothing in the base.
    virtual void Track() {}
    virtual void FinishTrack();
    virtual void OnBuilt() = 0;
    virtual void OnActivated() = 0;
    virtual void OnFinished() = 0;
    // The tutorial has ended, by its last task or early; undoes what the
    // tutorial as a whole put on the game. Nothing in the base.
    virtual void OnTutorialFinished() {}

    void Activate();
    void Complete();
    void PlayDialog();
    void Finish();
    void DisposeAll();
    // Ends the task where it stands when it is running: hides its dialog and
    // runs OnFinished, as a completion would, but reports nothing.
    void EndEarly();
    // Completed in this run, or recorded as completed in the tutorial record.
    bool CheckCompleted();
    void Build();

    void OnCreate() override;

protected:
    void SetIsSaved(bool saved) { isSaved_ = saved; }

private:
    static void DisposeEach(std::vector<KivCore::Subscription>& list);

    bool isSaved_ = false;
    bool isCompleted_ = false;
    bool isActive_ = false;
};

}  // namespace KivExtras
