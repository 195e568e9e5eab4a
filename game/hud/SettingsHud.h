#pragma once

namespace engine {
class World;
}

namespace KivCore {
class SettingsUIController;
}

namespace game {

// The game scene's settings: the core panel on a canvas above the game's
// screens and below its popups, its gear moved under the currency counters,
// and the volume sliders added to its window.
class SettingsHud {
public:
    SettingsHud() = delete;

    static constexpr int kSortOrder = 450;

    static KivCore::SettingsUIController* Build(engine::World& world);
};

}  // namespace game
