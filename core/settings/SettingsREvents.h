#pragma once

#include "core/events/REvent.h"

namespace KivCore {

struct SettingsREvents {
    SettingsREvents() = delete;

    struct SettingsOpenedREvent final : REvent {};
    struct SettingsClosedREvent final : REvent {};
    // Part of the panel's vocabulary; nothing sends these.
    struct AbandonButtonClickedREvent final : REvent {};
    struct ReturnToMainMenuButtonClickedREvent final : REvent {};
    struct SaveAndQuitButtonClickedREvent final : REvent {};
};

}  // namespace KivCore
