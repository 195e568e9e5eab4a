#pragma once

#include <string>

#include "gameplay/boosters/BoosterBase.h"

namespace Project {

// Adds to ball payouts, in percent for the period.
class Booster_BallValue : public BoosterBase {
public:
    int increasePercent = 200;

    static constexpr int kMax = 10000;

    // The asset's tuning: Check names the first bad field, Tune takes the
    // values of an asset that passed it.
    static std::string Check(const BoosterData& data);
    void Tune(const BoosterData& data);
    void OnActivated() override;
    void OnDeActivated() override;
};

}  // namespace Project
