/*
 * Passes each newly bought collector level to both the shared bonus and the ball collector. Both
 * receive only the change since the last update, which keeps them in step however often the button
 * is refreshed.
 */
#include "gameplay/upgrades/ShooterUpgradeButton_CollectorLevel.h"

#include "gameplay/plinko/BallCollectorController.h"
#include "gameplay/shooters/ShooterStatic.h"

namespace Project {

void ShooterUpgradeButton_CollectorLevel::CacheOwnTexts() {
    if (bonusText) _cachedBonusText = bonusText->Text();
}

void ShooterUpgradeButton_CollectorLevel::ShowSaved() {
    ShooterUpgradeButton::ShowSaved();
    WriteBonus(GetTotalBonusPercent(SavedPurchaseCount()));
}

void ShooterUpgradeButton_CollectorLevel::WriteBonus(int bonus) {
    if (bonusText)
        bonusText->SetText(ShooterStatic::ReplaceTag(_cachedBonusText, "#bonus", std::to_string(bonus)));
}

// The second UpdateButton puts the new level on the label, as the first one ran before UpdateBonus
// changed _last.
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
    WriteBonus(_last);
}

// With _last at 3 and 4 purchases the delta is 1; calling again gives 0. _last is stored first, so
// Last() is already current during the two calls below.
void ShooterUpgradeButton_CollectorLevel::UpdateBonus() {
    int n = GetTotalBonusPercent(GetPurchasedCount());
    int delta = n - _last;
    _last = n;
    ShooterStatic::IncreaseBonus(BonusTypes::CollectorLevel, delta);
    BallCollectorController::Upgrade(delta);
}

}  // namespace Project
