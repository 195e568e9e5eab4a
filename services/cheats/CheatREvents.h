#pragma once

#include "core/events/REvent.h"

namespace KivExtras {

struct CheatREvents {
    CheatREvents() = delete;

    struct EnableCheatREvent final : KivCore::REvent {};
    struct DisableCheatREvent final : KivCore::REvent {};
    // Part of the panel's vocabulary; nothing sends it.
    struct CheatOpenChoiceREvent final : KivCore::REvent {};
};

}  // namespace KivExtras
