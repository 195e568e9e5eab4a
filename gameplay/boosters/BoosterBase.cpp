/*
 * Runs one booster's timed period, from the tap that pays for it to the removal of its effect. A
 * tap either spends a stored booster or asks for an ad, and both routes end in StartCooldown,
 * which applies the effect once, starts a tween as the timer and refreshes the widget. The tween's
 * completion removes the effect and shows the idle face again. IsOnCooldown is the shared state
 * that pairs each OnActivated with one OnDeActivated, whether the period runs out, is reset or is
 * cut off by destruction.
 */
#include "gameplay/boosters/BoosterBase.h"

#include <algorithm>

#include "core/ports/PublisherPort.h"
#include "core/save/KSaver.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "gameplay/boosters/BoosterData.h"
#include "gameplay/boosters/BoosterStatic.h"
#include "gameplay/shooters/ShooterSave.h"
#include "gameplay/shooters/ShooterStatic.h"
#include "gameplay/stage/StageStatic.h"

namespace Project {

namespace {

// GetID returns a reference, so its fallback needs an object that outlives the call.
const std::string kNoId;

// The tag must not be empty, since an empty one is found at every position and the loop would not
// end.
std::string ReplaceAll(std::string text, const std::string& tag, const std::string& with) {
    // The search resumes after the inserted text, so a replacement that contains the tag is not
    // expanded again. In "x#count" with "12", the match is at 1 and the next search starts at 3.
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + with.size()))
        text.replace(at, tag.size(), with);
    return text;
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}

}  // namespace

// Reports one problem at a time, the period before the strength. A period of 0 gives
// "cooldownSeconds is 0, outside [1, 3600]" whatever the strength is.
std::string BoosterBase::CheckTuning(const BoosterData& data, const char* field, int value, int max) {
    std::string problem =
        BoosterData::CheckRange("cooldownSeconds", data.cooldownSeconds, 1, kMaxCooldownSeconds);
    if (problem.empty()) problem = BoosterData::CheckRange(field, value, 1, max);
    return problem;
}

const std::string& BoosterBase::GetID() const {
    return data ? data->id : kNoId;
}

void BoosterBase::Build() {
    if (!_isBuilt) {
        _isBuilt = true;
        // Must be read before the first UpdateBooster, which writes a number over the tag; text
        // read later would have no tag left to replace.
        if (auto* label = boosterCountText.Get()) _cachedCountText = label->Text();
        engine::Ref<BoosterBase> self(this);
        ShooterStatic::IsInteractionDisabledRP
            .Subscribe([self](bool disabled) {
                if (auto* booster = self.Get()) booster->IsInteractionDisabled = disabled;
            })
            .AddTo(*this);
        if (auto* button = activateButton.Get())
            button->AddClickListener([self] {
                if (auto* booster = self.Get()) booster->OnActivateClicked();
            });
    }
    UpdateBooster();
}

int BoosterBase::GetCurrentBoosterCount() const {
    if (!data) return 0;
    return BoosterStatic::GetBoosterCount(*data);
}

void BoosterBase::OnActivateClicked() {
    if (IsInteractionDisabled || IsOnCooldown || !data || StageStatic::IsStageChanging) return;
    // A stored booster is used up before an ad is considered. The ad route starts the period
    // directly and leaves the stored count as it is.
    if (CanBoost()) {
        BoosterStatic::DecreaseBooster(*data, 1);
        StartCooldown();
        return;
    }
    if (!CanRW()) return;
    engine::Ref<BoosterBase> self(this);
    // The answer may arrive after the widget has gone, so the callback holds a Ref and looks the
    // booster up again.
    KivCore::PublisherPort::Get().ShowRewarded(kPlacementPrefix + data->id, [self](bool granted) {
        BoosterBase* booster = self.Get();
        if (granted && booster && !booster->IsDestroying()) booster->OnRewarded();
    });
}

void BoosterBase::OnRewarded() {
    StartCooldown();
    int completed = KivCore::KSaver::GetSaveData<ShooterSave>().CompletedStageCount;
    auto& port = KivCore::PublisherPort::Get();
    port.Unlock(data->id, true, false, 0, completed + 1, 0, 0);
    port.PubEvent(data->id, KivCore::PubParams::New().Set("level", completed));
}

void BoosterBase::StartCooldown() {
    // A second grant while the period runs restarts it; applying the effect
    // again would leave one share behind when the period ends.
    if (!IsOnCooldown) {
        IsOnCooldown = true;
        OnActivated();
    }
    // The old timer has to go before a new one starts, or its completion would end the restarted
    // period early. With 120 seconds and a second grant at 100, the effect should last until 220,
    // not 120.
    _cooldownTween.Kill();
    if (auto* image = cooldownImage.Get()) image->SetFillAmount(1);
    float seconds = static_cast<float>(cooldownSeconds);
    engine::Ref<BoosterBase> self(this);
    _cooldownTween = GetWorld()
                         .Get<engine::TweenSystem>()
                         .Value(seconds, 0, seconds,
                                [self, seconds](float value) {
                                    BoosterBase* booster = self.Get();
                                    engine::UiImage* image = booster ? booster->cooldownImage.Get() : nullptr;
                                    if (!image) return;
                                    // The tween counts down while the fill counts up: with 120
                                    // seconds, a value of 90 gives (90 - 120) / -120 = 0.25.
                                    float fill = seconds == 0 ? 0 : (value - seconds) / (0 - seconds);
                                    image->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
                                })
                         .SetEase(engine::Ease::Linear)
                         .OnComplete([self] {
                             BoosterBase* booster = self.Get();
                             if (!booster) return;
                             // Cleared first because UpdateBooster picks the face from it, and
                             // because a FinishedAction that starts a new period needs OnActivated
                             // to run again.
                             booster->IsOnCooldown = false;
                             booster->OnDeActivated();
                             booster->UpdateBooster();
                             if (booster->FinishedAction) booster->FinishedAction();
                         });
    UpdateBooster();
    if (StartedAction) StartedAction();
}

void BoosterBase::ResetBooster() {
    // Killing with true runs the completion handler, so the effect is removed and FinishedAction
    // is called. With no period running, the widget is just refreshed.
    _cooldownTween.Kill(true);
    UpdateBooster();
}

void BoosterBase::UpdateBooster() {
    SetActive(mainRoot, !IsOnCooldown);
    SetActive(cooldownRoot, IsOnCooldown);
    int count = GetCurrentBoosterCount();
    engine::UiLabel* label = boosterCountText.Get();
    if (count <= 0) {
        _isRwActive = true;
        SetActive(rwRoot, true);
        if (label) label->Owner().SetActive(false);
        return;
    }
    _isRwActive = false;
    SetActive(rwRoot, false);
    if (label) {
        label->Owner().SetActive(true);
        // Built from the cached text each time, because the label itself now holds the previous
        // number.
        label->SetText(ReplaceAll(_cachedCountText, kCountTag, std::to_string(count)));
    }
}

// Removes the effect without calling FinishedAction or touching the widget's other objects, which
// may be going away too.
void BoosterBase::OnDestroyed() {
    _cooldownTween.Kill();
    if (!IsOnCooldown) return;
    IsOnCooldown = false;
    OnDeActivated();
}

}  // namespace Project
