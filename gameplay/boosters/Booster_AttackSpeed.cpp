/*
 * Adds a percentage to the shared attack-speed bonus when a period starts and takes the same
 * amount off when it ends.
 */
#include "gameplay/boosters/Booster_AttackSpeed.h"

#include "gameplay/boosters/BoosterData.h"
#include "gameplay/shooters/ShooterStatic.h"

namespace Project {

std::string Booster_AttackSpeed::Check(const BoosterData& data) {
    return CheckTuning(data, "increasePercent", data.increasePercent, kMax);
}

void Booster_AttackSpeed::Tune(const BoosterData& data) {
    cooldownSeconds = data.cooldownSeconds;
    increasePercent = data.increasePercent;
}

void Booster_AttackSpeed::OnActivated() {
    ShooterStatic::IncreaseBonus(BonusTypes::AttackSpeed, increasePercent);
}

void Booster_AttackSpeed::OnDeActivated() {
    // Takes back this booster's share alone: a bonus of 50 goes to 250 with 200, then back to 50.
    ShooterStatic::IncreaseBonus(BonusTypes::AttackSpeed, -increasePercent);
}

}  // namespace Project
