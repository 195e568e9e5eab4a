#include "gameplay/boosters/BoosterData.h"

#include "gameplay/boosters/BoosterStatic.h"

namespace Project {

void BoosterData::AddBooster(int count) const {
    BoosterStatic::IncreaseBooster(*this, count);
}

void BoosterData::RemoveBooster(int count) const {
    BoosterStatic::DecreaseBooster(*this, count);
}

}  // namespace Project
