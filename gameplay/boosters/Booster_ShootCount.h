#pragma once

#include "gameplay/boosters/BoosterBase.h"

namespace Project {

// Adds to volleys per firing for the period.
class Booster_ShootCount : public BoosterBase {
public:
    int shootCount = 1;

    Booster_ShootCount() { cooldownSeconds = 120; }
    void OnActivated() override;
    void OnDeActivated() override;
};

}  // namespace Project
