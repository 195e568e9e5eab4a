#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "gameplay/boosters/BoosterBase.h"

namespace Project {

class BallCollector;

// Every collector of the stage gains boostLevel levels for the period.
class Booster_CollectorLevel : public BoosterBase {
public:
    int boostLevel = 5;

    static constexpr int kMax = 1000;

    // The asset's tuning: Check names the first bad field, Tune takes the
    // values of an asset that passed it.
    static std::string Check(const BoosterData& data);
    void Tune(const BoosterData& data);
    void OnActivated() override;
    // Takes the levels back only from the collectors that got them: a stage
    // built since starts from the collector bonus alone, and taking them from
    // it would push its collectors below their own multipliers.
    void OnDeActivated() override;

private:
    std::vector<engine::Ref<BallCollector>> _boosted;
};

}  // namespace Project
