/*
 * Adds extra volleys to the shared shoot-count bonus while a period runs.
 */
#include "gameplay/boosters/Booster_ShootCount.h"

#include "gameplay/boosters/BoosterData.h"
#include "gameplay/shooters/ShooterStatic.h"

namespace Project {

std::string Booster_ShootCount::Check(const BoosterData& data) {
    return CheckTuning(data, "shootCount", data.shootCount, kMax);
}

void Booster_ShootCount::Tune(const BoosterData& data) {
    cooldownSeconds = data.cooldownSeconds;
    shootCount = data.shootCount;
}

void Booster_ShootCount::OnActivated() {
    ShooterStatic::IncreaseBonus(BonusTypes::ShootCount, shootCount);
}

// Relies on shootCount being unchanged since OnActivated, so that the two calls cancel out: +1,
// then -1.
void Booster_ShootCount::OnDeActivated() {
    ShooterStatic::IncreaseBonus(BonusTypes::ShootCount, -shootCount);
}

}  // namespace Project
