/*
 * Declares the upgrade button whose total bonus is simply its purchase count, and which tracks how
 * much of it has been applied.
 */
#pragma once

#include <string>

#include "gameplay/upgrades/ShooterUpgradeButton.h"

namespace Project {

// One more collector level per purchase.
class ShooterUpgradeButton_CollectorLevel : public ShooterUpgradeButton {
public:
    engine::Ref<engine::UiLabel> bonusText;  // its authored text holds "#bonus"

    void ReBuild() override;
    // Applies the saved levels without touching the label.
    void Load() override { UpdateBonus(); }
    void OnPurchased() override;
    void UpdateButton() override;
    void UpdateBonus();
    void ShowSaved() override;
    int GetTotalBonusPercent(int purchaseCount) const { return purchaseCount < 0 ? 0 : purchaseCount; }
    int Last() const { return _last; }

protected:
    void CacheOwnTexts() override;

private:
    void WriteBonus(int bonus);

    std::string _cachedBonusText;
    // Levels already handed out; starting at 0 makes the first UpdateBonus apply the whole saved
    // total.
    int _last = 0;
};

}  // namespace Project
