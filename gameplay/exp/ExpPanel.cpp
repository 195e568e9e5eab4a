/*
 * Shows experience against the stage's requirement and runs the completion of a full bar.
 * RegisterREvents connects the bar to ExpStatic's values, the stage messages and the stage
 * manager's end hook. A gain that fills the bar reaches OnExpChanged, which asks for the next
 * stage; the hook later opens the popup and waits for it. _isMaxed holds from the accepted change
 * until FinishCompletion, and _awaitingClose marks the part with time frozen.
 */
#include "gameplay/exp/ExpPanel.h"

#include <algorithm>
#include <string>

#include "core/events/RBuss.h"
#include "core/save/KSaver.h"
#include "core/util/NumberHelper.h"
#include "engine/log/Log.h"
#include "gameplay/exp/ExpREvents.h"
#include "gameplay/exp/ExpStatic.h"
#include "gameplay/exp/NextStagePopup.h"
#include "gameplay/plinko/BallBase.h"
#include "gameplay/plinko/BallStatic.h"
#include "gameplay/shooters/ShooterSave.h"
#include "gameplay/stage/StageBase.h"
#include "gameplay/stage/StageManager.h"
#include "gameplay/stage/StageREvents.h"
#include "gameplay/stage/StageStatic.h"
#include "services/popups/CombinedAction.h"
#include "services/popups/PopupDisplay.h"

namespace Project {

using KivCore::RBuss;

void ExpPanel::RegisterREvents() {
    // A second pass would double each subscription and add a second end hook, so the popup would
    // open twice.
    if (_isRegistered) return;
    _isRegistered = true;
    ExpTemp& temp = ExpStatic::Temp();
    UpdateSlider();
    temp.MaxExpRP
        .Subscribe([this](const int64_t& max) {
            if (auto* text = expText.Get())
                text->SetText(std::to_string(ExpStatic::Temp().CurrentExpRP.Value()) + "/" +
                              std::to_string(max));
            UpdateSlider();
        })
        .AddTo(Owner());
    temp.CurrentExpRP
        .Subscribe([this](const int64_t& current) {
            WriteExpText(current, ExpStatic::Temp().MaxExpRP.Value());
            UpdateSlider();
        })
        .AddTo(Owner());
    RBuss::OnEvent<StageREvents::StageChangeProcessStartedREvent>().TakeUntilDestroy(Owner()).Subscribe(
        [this](const StageREvents::StageChangeProcessStartedREvent&) {
            StageBase* stage = StageStatic::CurrentStage.Get();
            // CurrentStage must already be the new stage here. Without one the maximum becomes 0,
            // which UpdateSlider shows as an empty bar.
            ExpStatic::SetMaxExp(stage ? stage->RequiredExp() : 0);
            ShooterSave& save = KivCore::KSaver::GetSaveData<ShooterSave>();
            // Loads saved progress through SetCurrentExp, which publishes IsMaxed false, so a
            // record that is already full does not start a completion; the next gain does.
            ExpStatic::SetCurrentExp(save.GetStageInfo(save.CompletedStageCount).currentExp);
            UpdateStageText();
        });
    RBuss::OnEvent<StageREvents::StageChangedREvent>().TakeUntilDestroy(Owner()).Subscribe(
        [this](const StageREvents::StageChangedREvent&) { UpdateStageText(); });
    RBuss::OnEvent<ExpREvents::ExpChangedREvent>().TakeUntilDestroy(Owner()).Subscribe(
        [this](const ExpREvents::ExpChangedREvent& e) { OnExpChanged(e.IsMaxed); });
    if (StageManager* manager = StageManager::Instance.Get()) {
        // The hook is kept by the manager, which may outlive this panel, so it holds a Ref and
        // gives back an empty routine once the panel is gone.
        engine::Ref<ExpPanel> self(this);
        manager->StageChangeEndFunc.Add([self]() -> engine::Routine {
            if (!self || self->IsDestroying()) return {};
            return self->StageChangeEndFunc();
        });
    } else {
        engine::Log::Warning("experience bar built with no stage manager: no stage-complete popup");
    }
    ShowSavedStage();
}

void ExpPanel::WriteExpText(int64_t current, int64_t max) {
    if (auto* text = expText.Get())
        text->SetText(KivCore::NumberHelper::ToAbbreviate(KivCore::Decimal(current), false) + "/" +
                      KivCore::NumberHelper::ToAbbreviate(KivCore::Decimal(max), false));
}

// Writes to the widgets only and leaves ExpTemp alone. With two stages completed and 50 of 200
// saved, the slider stands at 0.25 and the text reads "Level 3".
void ExpPanel::ShowSavedStage() {
    StageManager* manager = StageManager::Instance.Get();
    if (StageStatic::CurrentStage || !manager) return;
    ShooterSave& save = KivCore::KSaver::GetSaveData<ShooterSave>();
    int stage = save.CompletedStageCount;
    int64_t max = manager->RequiredExpOf(stage);
    // Also keeps the division below away from zero.
    if (max <= 0) return;
    const StageInfo* entry = save.FindStageInfo(stage);
    int64_t current = entry ? entry->currentExp : 0;
    WriteExpText(current, max);
    if (auto* slider = expSlider.Get())
        slider->SetValue(std::clamp(static_cast<float>(current) / static_cast<float>(max), 0.0f, 1.0f));
    if (auto* text = stageText.Get()) text->SetText("Level " + std::to_string(stage + 1));
}

void ExpPanel::UpdateSlider() {
    auto* slider = expSlider.Get();
    if (!slider) return;
    const ExpTemp& temp = ExpStatic::Temp();
    int64_t max = temp.MaxExpRP.Value();
    float value = max == 0 ? 0.0f : static_cast<float>(temp.CurrentExpRP.Value()) / static_cast<float>(max);
    slider->SetValue(std::clamp(value, 0.0f, 1.0f));
}

void ExpPanel::UpdateStageText() {
    auto* text = stageText.Get();
    StageBase* stage = StageStatic::CurrentStage.Get();
    if (text && stage) text->SetText("Level " + std::to_string(stage->StageIndex + 1));
}

// A full bar reports IsMaxed on each further gain, so _isMaxed stops those from starting another
// change while one is under way.
void ExpPanel::OnExpChanged(bool isMaxed) {
    if (!isMaxed || _isMaxed) return;
    // A bar filled while the last change is still finishing (in the short
    // wait after the popup) completes with the next gain instead: starting a
    // change now would be refused and leave the bar stuck as completing.
    if (StageManager* manager = StageManager::Instance.Get(); manager && manager->IsChanging()) return;
    _isMaxed = true;
    StageStatic::SetInteractionDisabled(true);
    // Looping over a copy keeps the iteration valid even if a Dispose changes the active list.
    std::vector<BallBase*> balls = BallStatic::ActiveBallList;
    for (BallBase* ball : balls) ball->Dispose();
    BallStatic::ActiveBallList.clear();
    // With no change started, the end hook can't be relied on to clear these flags, so they are
    // undone here and play goes on.
    if (!StageStatic::SpawnNextStage()) {
        _isMaxed = false;
        StageStatic::SetInteractionDisabled(false);
    }
}

KivExtras::PopupDisplay* ExpPanel::OpenPopup() {
    engine::Time& time = GetWorld().GetTime();
    // Read before the freeze; afterwards it would be 0 and time would never resume.
    _rememberedTimeScale = time.Scale();
    time.SetScale(0);
    // Set before the popup is opened, because FinishCompletion does nothing without it, even on
    // the failure path below.
    _awaitingClose = true;
    KivExtras::PopupDisplay* view =
        levelFinishedPopupData ? levelFinishedPopupData->OpenPopup(nullptr) : nullptr;
    if (!view) {
        // Without the popup nothing would ever lift the freeze.
        engine::Log::Error("the stage-complete popup could not be opened; the game goes on");
        FinishCompletion();
        return nullptr;
    }
    _openView = view;
    engine::Ref<ExpPanel> self(this);
    KivExtras::CombineAction(view->PopupClosedAction, std::function<void()>([self] {
                                 if (auto* panel = self.Get()) panel->FinishCompletion();
                             }));
    if (auto* popup = view->GetComponent<NextStagePopup>()) popup->Build();
    return view;
}

// Reached from the popup's close action, from EndHook and from a failed opening. The first call
// clears _awaitingClose, so the others can't restore the time scale again over a later change.
void ExpPanel::FinishCompletion() {
    if (!_awaitingClose) return;
    _awaitingClose = false;
    _isMaxed = false;
    StageStatic::SetInteractionDisabled(false);
    GetWorld().GetTime().SetScale(_rememberedTimeScale);
}

engine::Routine ExpPanel::StageChangeEndFunc() {
    return EndHook(engine::Ref<ExpPanel>(this));
}

// Static, with the Ref passed by value, so the coroutine's frame holds its own reference and can
// notice that the panel was destroyed during the wait.
engine::Routine ExpPanel::EndHook(engine::Ref<ExpPanel> self) {
    self->OpenPopup();
    // A view destroyed without closing (its scene unloaded) would otherwise
    // leave game time frozen for good.
    // Named first: this compiler destroys a capturing temporary inside a
    // co_await expression twice, which would drop the reference count of self.
    auto closed = engine::Wait::Until([self] {
        // If the popup failed to open, _awaitingClose is already false and the wait has nothing to
        // hold it.
        return !self || !self->_awaitingClose || !self->_openView || self->_openView->IsDestroying();
    });
    co_await closed;
    if (self) self->FinishCompletion();
    // Counted in game time, so it has to come after the freeze is lifted.
    co_await engine::Wait::Seconds(kAfterPopupDelay);
}

}  // namespace Project
