#pragma once

#include <string>

#include "gameplay/upgrades/ShooterUpgradeButton.h"

namespace Project {

// Buys a shooter of the level it currently sells; the level sold rises one
// step at a time as the purchase count reaches the table's minimums.
class ShooterUpgradeButton_AddShooter : public ShooterUpgradeButton {
public:
    engine::Ref<engine::UiLabel> minShooterLevelText;  // its authored text holds "#level"
    // Key: purchase count; value: the minimum shooter level.
    KivCore::KeyValueDict<int, int> shooterLevelDict;
    int CurrentShooterLevel = 0;

    void OnBuilt() override;
    bool CanRW() override;
    bool CanPurchase() override;
    void UpdateButton() override;
    int GetMinShooterLevelUpCount() const;
    void OnPurchased() override;
    void ShowSaved() override;

protected:
    void CacheOwnTexts() override;

private:
    std::string _cachedMinShooterLevelText;
};

}  // namespace Project
