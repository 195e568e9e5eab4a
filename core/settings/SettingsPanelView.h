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

    // The window's rows, canvas units from its top edge: the three switches,
    // room for two volume rows (laid out by the game), then the video rows.
    static constexpr float kWindowWidth = 880;
    static constexpr float kWindowHeight = 1330;
    static constexpr float kSwitchTop = -190;
    static constexpr float kSwitchRowHeight = 110;
    static constexpr float kSwitchStep = 135;
    static constexpr float kVolumeTop = kSwitchTop - 2 * kSwitchStep - kSwitchRowHeight - 50;
    static constexpr float kVolumeRowHeight = 80;
    static constexpr float kVolumeStep = 100;
    static constexpr float kVideoTop = kVolumeTop - 2 * kVolumeStep - 30;
    static constexpr float kVideoRowHeight = 90;
    static constexpr float kVideoStep = 110;
    static constexpr float kRowWidth = 720;

    // Under `canvasObject` (an object holding a screen UiCanvas); with none, a
    // canvas of its own that draws above the game's screens.
    static SettingsUIController* Build(engine::World& world, engine::SceneObject* canvasObject = nullptr);
};

}  // namespace KivCore
