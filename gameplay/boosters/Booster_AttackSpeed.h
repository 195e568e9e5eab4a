#pragma once

#include "gameplay/boosters/BoosterBase.h"

namespace Project {

// Adds to the shooters' attack speed, in percent for the period.
class Booster_AttackSpeed : public BoosterBase {
public:
    int increasePercent = 200;

    Booster_AttackSpeed() { cooldownSeconds = 120; }
    void OnActivated() override;
    void OnDeActivated() override;
};

}  // namespace Project
