#include "gameplay/boosters/Booster_ShootCount.h"

#include "gameplay/shooters/ShooterStatic.h"

namespace Project {

void Booster_ShootCount::OnActivated() {
    ShooterStatic::IncreaseBonus(BonusTypes::ShootCount, shootCount);
}

void Booster_ShootCount::OnDeActivated() {
    ShooterStatic::IncreaseBonus(BonusTypes::ShootCount, -shootCount);
}

}  // namespace Project
