#include "gameplay/boosters/Booster_BallValue.h"

#include "gameplay/shooters/ShooterStatic.h"

namespace Project {

void Booster_BallValue::OnActivated() {
    ShooterStatic::IncreaseBonus(BonusTypes::BallValue, increasePercent);
}

void Booster_BallValue::OnDeActivated() {
    ShooterStatic::IncreaseBonus(BonusTypes::BallValue, -increasePercent);
}

}  // namespace Project
