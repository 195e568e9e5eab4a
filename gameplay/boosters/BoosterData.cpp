/*
 * Checks tuning values against a range and passes count changes on to BoosterStatic.
 */
#include "gameplay/boosters/BoosterData.h"

#include "gameplay/boosters/BoosterStatic.h"

namespace Project {

// Both bounds are allowed. The kNotGiven test comes first, so -1 reads as missing rather than as
// out of range.
std::string BoosterData::CheckRange(const char* field, int value, int min, int max) {
    if (value == kNotGiven) return std::string(field) + " is missing";
    if (value < min || value > max)
        return std::string(field) + " is " + std::to_string(value) + ", outside [" + std::to_string(min) +
               ", " + std::to_string(max) + "]";
    return {};
}

void BoosterData::AddBooster(int count) const {
    BoosterStatic::IncreaseBooster(*this, count);
}

void BoosterData::RemoveBooster(int count) const {
    BoosterStatic::DecreaseBooster(*this, count);
}

}  // namespace Project
