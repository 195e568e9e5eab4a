/*
 * Turns the purchase count into a total attack-speed percentage and feeds it into the bonus shared
 * through ShooterStatic. _last remembers what this button has already put in, so only the
 * difference is added and repeated updates change nothing.
 */
#include "gameplay/upgrades/ShooterUpgradeButton_AttackSpeed.h"

#include "core/util/ListExtension.h"
#include "gameplay/shooters/ShooterStatic.h"

namespace Project {

void ShooterUpgradeButton_AttackSpeed::CacheOwnTexts() {
    if (bonusText) _cachedBonusText = bonusText->Text();
}

void ShooterUpgradeButton_AttackSpeed::ShowSaved() {
    ShooterUpgradeButton::ShowSaved();
    WriteBonus(GetTotalBonusPercent(SavedPurchaseCount()));
}

void ShooterUpgradeButton_AttackSpeed::WriteBonus(int bonus) {
    if (bonusText)
        bonusText->SetText(ShooterStatic::ReplaceTag(_cachedBonusText, "#bonus", std::to_string(bonus)));
}

// UpdateButton prints _last, so it has to run again once UpdateBonus has changed that value.
void ShooterUpgradeButton_AttackSpeed::ReBuild() {
    UpdateButton();
    UpdateBonus();
    UpdateButton();
}

void ShooterUpgradeButton_AttackSpeed::OnPurchased() {
    UpdateBonus();
    UpdateButton();
}

void ShooterUpgradeButton_AttackSpeed::UpdateButton() {
    ShooterUpgradeButton::UpdateButton();
    WriteBonus(_last);
}

// Adds the steps for indexes 0 to purchaseCount - 1: a count of 3 sums the steps for 0, 1 and 2,
// and a count of 0 or less gives 0.
int ShooterUpgradeButton_AttackSpeed::GetTotalBonusPercent(int purchaseCount) const {
    int total = 0;
    for (int p = 0; p < purchaseCount; ++p)
        total += KivCore::ListExtension::FindNearestDictElement(p, bonusPercentDict);
    return total;
}

void ShooterUpgradeButton_AttackSpeed::UpdateBonus() {
    int total = GetTotalBonusPercent(GetPurchasedCount());
    ShooterStatic::IncreaseBonus(BonusTypes::AttackSpeed, total - _last);
    _last = total;
}

}  // namespace Project
