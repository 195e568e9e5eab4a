/*
 * Defines the event that BoosterStatic publishes after each store.
 */
#pragma once

#include "core/events/REvent.h"

namespace Project {

class BoosterData;

struct BoosterREvent {
    BoosterREvent() = delete;

    struct BoosterValueChangedREvent final : KivCore::REvent {
        BoosterValueChangedREvent(const BoosterData* data, int newValue) : Data(data), NewValue(newValue) {}
        // Tells listeners which booster changed; the event does not own it.
        const BoosterData* Data;
        int NewValue;  // the new stored count
    };
};

}  // namespace Project
