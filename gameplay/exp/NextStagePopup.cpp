/*
 * Handles the two ways out of the stage-complete popup: closing it, or asking for a rewarded ad
 * whose answer leads to GiveReward and then to closing. Build must run before the buttons respond.
 */
#include "gameplay/exp/NextStagePopup.h"

#include <string>

#include "core/ports/PublisherPort.h"
#include "core/save/KSaver.h"
#include "gameplay/exp/ExpStatic.h"
#include "gameplay/shooters/ShooterSave.h"
#include "services/popups/PopupDisplay.h"

namespace Project {

void NextStagePopup::Build() {
    // Another pass would add second click listeners.
    if (_isBuilt) return;
    _isBuilt = true;
    engine::Ref<NextStagePopup> self(this);
    if (auto* button = claimRWButton.Get())
        button->AddClickListener([self] {
            if (auto* popup = self.Get()) popup->OnClaimButtonClicked();
        });
    if (auto* button = continueButton.Get())
        button->AddClickListener([self] {
            if (auto* popup = self.Get()) popup->OnContinueButtonClicked();
        });
}

std::string NextStagePopup::Placement(int completedStageCount) {
    return "RW_NextStageExp_" + std::to_string(completedStageCount);
}

// The product is formed in 64 bits before the division. A requirement of 33 at 20 percent gives
// 6.6, paid as 6.
int NextStagePopup::RewardAmount(int64_t maxExp, int percent) {
    float share = static_cast<float>(maxExp * percent) / 100.0f;
    return static_cast<int>(share);
}

void NextStagePopup::OnContinueButtonClicked() {
    // The popup stays open until the ad answers, so the reward callback still finds it.
    if (_isClaiming) return;
    Close();
}

void NextStagePopup::OnClaimButtonClicked() {
    // One ad per popup: a second tap while the first ad runs would pay twice.
    if (_isClaiming || IsDestroying()) return;
    _isClaiming = true;
    int completed = KivCore::KSaver::GetSaveData<ShooterSave>().CompletedStageCount;
    engine::Ref<NextStagePopup> self(this);
    KivCore::PublisherPort::Get().ShowRewarded(Placement(completed), [self](bool rewarded) {
        // The ad can answer after the popup is gone; then nothing is paid.
        NextStagePopup* popup = self.Get();
        if (!popup || popup->IsDestroying()) return;
        popup->_isClaiming = false;
        popup->GiveReward(rewarded, KivCore::KSaver::GetSaveData<ShooterSave>());
    });
}

// Without a reward it only closes. The share is taken from MaxExpRP, which ExpPanel sets for the
// new stage when the change starts.
void NextStagePopup::GiveReward(bool b, ShooterSave& save) {
    if (b) {
        int amount = RewardAmount(ExpStatic::Temp().MaxExpRP.Value(), claimRewardPercent);
        ExpStatic::IncreaseExp(amount);
        // Reads the value back instead of adding amount to the record, since IncreaseExp stops at
        // the maximum and does nothing while IgnoreExp is set.
        save.GetStageInfo(save.CompletedStageCount).currentExp = ExpStatic::Temp().CurrentExpRP.Value();
        save.Save();
        std::string key = Placement(save.CompletedStageCount);
        KivCore::IPublisherPort& port = KivCore::PublisherPort::Get();
        port.OnAdvantageGranted(key, amount, true, false, 0, save.CompletedStageCount + 1, 0, 0);
        port.PubEvent(
            key,
            KivCore::PubParams::New().Set("level", save.CompletedStageCount).Set("claim_amount", amount));
    }
    Close();
}

// Prefers the assigned view, then one on the same object; with neither, nothing happens.
void NextStagePopup::Close() {
    if (auto* view = pop.Get()) {
        view->ClosePopup();
    } else if (auto* view = GetComponent<KivExtras::PopupDisplay>()) {
        view->ClosePopup();
    }
}

}  // namespace Project
