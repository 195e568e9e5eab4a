#pragma once

#include <string>

#include "gameplay/upgrades/ShooterUpgradeButton.h"

namespace Project {

// Raises the shooters' attack-speed bonus by the table's step per purchase.
class ShooterUpgradeButton_AttackSpeed : public ShooterUpgradeButton {
public:
    // Key: purchase index; value: the percent step.
    KivCore::KeyValueDict<int, int> bonusPercentDict;
    engine::Ref<engine::UiLabel> bonusText;  // its authored text holds "#bonus"

    void ReBuild() override;
    void Load() override { UpdateBonus(); }
    void OnPurchased() override;
    void UpdateButton() override;
    void UpdateBonus();
    void ShowSaved() override;
    int GetTotalBonusPercent(int purchaseCount) const;
    // The share of the attack-speed bonus this button has put in.
    int Last() const { return _last; }

protected:
    void CacheOwnTexts() override;

private:
    void WriteBonus(int bonus);

    std::string _cachedBonusText;
    int _last = 0;
};

}  // namespace Project
