/*
 * Changes stored counts by reading the current one, working out the new one in 64 bits and handing
 * it to Store, which clamps, saves and announces it.
 */
#include "gameplay/boosters/BoosterStatic.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/events/RBuss.h"
#include "core/save/KSaver.h"
#include "gameplay/boosters/BoosterData.h"
#include "gameplay/boosters/BoosterREvent.h"
#include "gameplay/shooters/ShooterSave.h"

namespace Project {

namespace {

// The 64-bit value lets the clamp see an overflow: 2147483647 + 1 stays at 2147483647, and 0 - 1
// becomes 0.
int Store(const BoosterData& data, int64_t value) {
    auto& save = KivCore::KSaver::GetSaveData<ShooterSave>();
    BoosterInfo& info = save.GetBoosterInfo(data.id);
    info.count = static_cast<int>(std::clamp<int64_t>(value, 0, std::numeric_limits<int>::max()));
    // Copied so that the event and the result keep this value even if a listener changes the count
    // again.
    int stored = info.count;
    KivCore::KSaver::SaveData<ShooterSave>();
    KivCore::RBuss::Publish(BoosterREvent::BoosterValueChangedREvent(&data, stored));
    return stored;
}

}  // namespace

void BoosterStatic::IncreaseBooster(const BoosterData& data, int count) {
    Store(data, static_cast<int64_t>(GetBoosterCount(data)) + count);
}

void BoosterStatic::DecreaseBooster(const BoosterData& data, int count) {
    Store(data, static_cast<int64_t>(GetBoosterCount(data)) - count);
}

int BoosterStatic::GetBoosterCount(const BoosterData& data) {
    return KivCore::KSaver::GetSaveData<ShooterSave>().GetBoosterInfo(data.id).count;
}

}  // namespace Project
