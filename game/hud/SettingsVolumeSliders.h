#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiSlider.h"

namespace KivCore {
class SettingsUIController;
}

namespace game {

// The music and effects volume sliders of the settings window. They show the
// volumes the controller loaded and hand it every change; closing the panel
// saves them with the switches.
class SettingsVolumeSliders : public engine::Component {
public:
    engine::Ref<KivCore::SettingsUIController> controller;
    engine::Ref<engine::UiSlider> musicSlider;
    engine::Ref<engine::UiSlider> sfxSlider;

    // Adds the two slider rows under the panel's window and wires them.
    static SettingsVolumeSliders* AddTo(engine::World& world, KivCore::SettingsUIController& controller);

    void OnFirstFrame() override;
};

}  // namespace game
