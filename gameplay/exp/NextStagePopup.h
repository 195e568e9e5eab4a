#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiButton.h"

namespace KivExtras {
class PopupDisplay;
}

namespace Project {

class ShooterSave;

// The stage-complete popup: continue, or watch a rewarded ad for a share of
// the new stage's requirement as experience.
class NextStagePopup : public engine::Component {
public:
    engine::Ref<KivExtras::PopupDisplay> pop;
    engine::Ref<engine::UiButton> claimRWButton;
    engine::Ref<engine::UiButton> continueButton;
    int claimRewardPercent = 20;

    void Build();
    void OnContinueButtonClicked();
    void OnClaimButtonClicked();
    void GiveReward(bool b, ShooterSave& save);

    // "RW_NextStageExp_" and the completed-stage count.
    static std::string Placement(int completedStageCount);
    // The share of a requirement, truncated as the reward is paid.
    static int RewardAmount(int64_t maxExp, int percent);

private:
    void Close();
    bool _isBuilt = false;
    bool _isClaiming = false;  // an ad was asked for and has not answered
};

}  // namespace Project
