/*
 * Raises the shared ball-value bonus for a period and lowers it again by the same amount.
 */
#include "gameplay/boosters/Booster_BallValue.h"

#include "gameplay/boosters/BoosterData.h"
#include "gameplay/shooters/ShooterStatic.h"

namespace Project {

std::string Booster_BallValue::Check(const BoosterData& data) {
    return CheckTuning(data, "increasePercent", data.increasePercent, kMax);
}

// Not for use mid-period: activating with 200 and ending with 300 would leave the bonus 100 too
// low.
void Booster_BallValue::Tune(const BoosterData& data) {
    cooldownSeconds = data.cooldownSeconds;
    increasePercent = data.increasePercent;
}

void Booster_BallValue::OnActivated() {
    ShooterStatic::IncreaseBonus(BonusTypes::BallValue, increasePercent);
}

void Booster_BallValue::OnDeActivated() {
    ShooterStatic::IncreaseBonus(BonusTypes::BallValue, -increasePercent);
}

}  // namespace Project
