#pragma once

#include "gameplay/boosters/BoosterBase.h"

namespace Project {

// Adds to ball payouts, in percent for the period.
class Booster_BallValue : public BoosterBase {
public:
    int increasePercent = 200;

    Booster_BallValue() { cooldownSeconds = 120; }
    void OnActivated() override;
    void OnDeActivated() override;
};

}  // namespace Project
