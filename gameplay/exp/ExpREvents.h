/*
 * Messages ExpStatic publishes when experience or its maximum is set; the latter carries no value,
 * so listeners read it from ExpStatic::Temp.
 */
#pragma once

#include <cstdint>

#include "core/events/REvent.h"

namespace Project {

struct ExpREvents {
    ExpREvents() = delete;

    struct ExpChangedREvent final : KivCore::REvent {
        ExpChangedREvent(int64_t delta, bool isMaxed) : Delta(delta), IsMaxed(isMaxed) {}
        int64_t Delta;  // new current minus old current
        bool IsMaxed;
    };
    struct MaxExpChangedREvent final : KivCore::REvent {};
};

}  // namespace Project
