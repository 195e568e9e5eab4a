/*
 * Event types for the save system, of which only the index change carries data: the index before
 * and after.
 */
#pragma once

#include "core/events/REvent.h"

namespace KivCore {

struct SaveREvents {
    SaveREvents() = delete;

    struct LoadREvent final : REvent {};
    struct SavedREvent final : REvent {};
    struct SaveIndexChangedREvent final : REvent {
        SaveIndexChangedREvent(int oldIndex, int newIndex) : OldIndex(oldIndex), NewIndex(newIndex) {}
        int OldIndex;
        int NewIndex;
    };
};

}  // namespace KivCore
