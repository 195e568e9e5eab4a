#pragma once

namespace Project {

class BoosterData;

// Stored booster counts, kept in the progress record.
class BoosterStatic {
public:
    BoosterStatic() = delete;

    // Each saves the record and publishes BoosterValueChangedREvent with the
    // new count. Counts never go below 0 nor past the int range.
    static void IncreaseBooster(const BoosterData& data, int count);
    static void DecreaseBooster(const BoosterData& data, int count);
    static int GetBoosterCount(const BoosterData& data);
};

}  // namespace Project
