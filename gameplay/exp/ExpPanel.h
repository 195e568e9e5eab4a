#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSlider.h"

namespace KivExtras {
class PopupDataDisplay;
class PopupDisplay;
}  // namespace KivExtras

namespace Project {

// The experience bar and the stage-completion flow: a full bar removes every
// ball, starts the next stage and, once it is in view, opens the
// stage-complete popup with game time frozen.
class ExpPanel : public engine::Component {
public:
    static constexpr double kAfterPopupDelay = 0.25;  // game seconds

    engine::Ref<engine::UiLabel> expText;
    engine::Ref<engine::UiSlider> expSlider;
    engine::Ref<engine::UiLabel> stageText;
    const KivExtras::PopupDataDisplay* levelFinishedPopupData = nullptr;  // assets live for the process

    void Build() { RegisterREvents(); }
    // Subscribes the bar to the experience and the stage messages; only the
    // first call does anything.
    void RegisterREvents();
    void UpdateSlider();
    void UpdateStageText();
    // Freezes game time and opens the stage-complete popup; its close lifts
    // the freeze. Without a popup the freeze is lifted at once.
    KivExtras::PopupDisplay* OpenPopup();
    engine::Routine StageChangeEndFunc();

    bool IsMaxed() const { return _isMaxed; }

private:
    void OnExpChanged(bool isMaxed);
    // Before the first stage is built (a second after the start) the bar
    // shows what the record holds for it, not the empty defaults.
    void ShowSavedStage();
    void WriteExpText(int64_t current, int64_t max);
    void FinishCompletion();
    static engine::Routine EndHook(engine::Ref<ExpPanel> self);

    bool _isMaxed = false;
    bool _isRegistered = false;
    bool _awaitingClose = false;
    float _rememberedTimeScale = 1;
    engine::Ref<KivExtras::PopupDisplay> _openView;
};

}  // namespace Project
