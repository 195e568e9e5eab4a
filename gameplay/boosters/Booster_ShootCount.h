#pragma once

#include <string>

#include "gameplay/boosters/BoosterBase.h"

namespace Project {

// Adds to volleys per firing for the period.
class Booster_ShootCount : public BoosterBase {
public:
    int shootCount = 1;

    static constexpr int kMax = 100;

    // The asset's tuning: Check names the first bad field, Tune takes the
    // values of an asset that passed it.
    static std::string Check(const BoosterData& data);
    void Tune(const BoosterData& data);
    void OnActivated() override;
    void OnDeActivated() override;
};

}  // namespace Project
