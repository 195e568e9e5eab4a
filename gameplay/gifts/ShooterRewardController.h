#pragma once

#include <string>

#include "engine/routines/RoutineSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Project {

class ShooterReward;

// Offers a gift shooter on a free reward slot now and then: after a random
// wait of scaled time, once the player's best shooter is high enough, one
// gift at a time, taken away when the inventory row fills up.
class ShooterRewardController : public engine::Component {
public:
    int minSec = 30;  // included
    int maxSec = 60;  // excluded
    std::string shooterRewardTemplate;
    int startLevel = 3;

    engine::Ref<ShooterReward> SpawnedShooterReward;
    bool _isWaiting = false;

    // From the shooter manager's start.
    void Build();
    void WaitSpawn();
    void Dispose();
    static bool HasEmptySlot();
    bool TrySpawn(ShooterReward*& spawnedShooter);
    // The highest placed level minus one; 0 with no shooter placed.
    static int GiftLevel();

private:
    engine::RoutineHandle _wait;
};

}  // namespace Project
