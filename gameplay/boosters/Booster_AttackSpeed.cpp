#include "gameplay/boosters/Booster_AttackSpeed.h"

#include "gameplay/shooters/ShooterStatic.h"

namespace Project {

void Booster_AttackSpeed::OnActivated() {
    ShooterStatic::IncreaseBonus(BonusTypes::AttackSpeed, increasePercent);
}

void Booster_AttackSpeed::OnDeActivated() {
    ShooterStatic::IncreaseBonus(BonusTypes::AttackSpeed, -increasePercent);
}

}  // namespace Project
