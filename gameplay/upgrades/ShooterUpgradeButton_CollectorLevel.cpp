#include "gameplay/upgrades/ShooterUpgradeButton_CollectorLevel.h"

#include "gameplay/plinko/BallCollectorController.h"
#include "gameplay/shooters/ShooterStatic.h"

namespace Project {

void ShooterUpgradeButton_CollectorLevel::OnBuilt() {
    if (bonusText) _cachedBonusText = bonusText->Text();
    ShooterUpgradeButton::OnBuilt();
}

void ShooterUpgradeButton_CollectorLevel::ReBuild() {
    UpdateButton();
    UpdateBonus();
    UpdateButton();
}

void ShooterUpgradeButton_CollectorLevel::OnPurchased() {
    UpdateBonus();
    UpdateButton();
}

void ShooterUpgradeButton_CollectorLevel::UpdateButton() {
    ShooterUpgradeButton::UpdateButton();
    if (bonusText)
        bonusText->SetText(ShooterStatic::ReplaceTag(_cachedBonusText, "#bonus", std::to_string(_last)));
}

void ShooterUpgradeButton_CollectorLevel::UpdateBonus() {
    int n = GetTotalBonusPercent(GetPurchasedCount());
    int delta = n - _last;
    _last = n;
    ShooterStatic::IncreaseBonus(BonusTypes::CollectorLevel, delta);
    BallCollectorController::Upgrade(delta);
}

}  // namespace Project
