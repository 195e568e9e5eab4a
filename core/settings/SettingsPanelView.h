#pragma once

#include "core/settings/SettingsUIController.h"
#include "engine/scene/World.h"

namespace KivCore {

// Lays out the settings panel with the engine's UI and wires its controller:
// a gear button in the top-right corner opens a dimmed panel with the music,
// effects and vibration switches, a close button, the version text and, in
// its bottom-left corner, the invisible cheat button.
class SettingsPanelView {
public:
    SettingsPanelView() = delete;

    // Under `canvasObject` (an object holding a screen UiCanvas); with none, a
    // canvas of its own that draws above the game's screens.
    static SettingsUIController* Build(engine::World& world, engine::SceneObject* canvasObject = nullptr);
};

}  // namespace KivCore
