#include "game/hud/SettingsHud.h"

#include "core/settings/SettingsManager.h"
#include "core/settings/SettingsPanelView.h"
#include "engine/scene/World.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "game/hud/SettingsVolumeSliders.h"

namespace game {
namespace {

// Right of the stage title, between the counters and the experience bar: the
// panel's own corner is where the last counter sits.
constexpr engine::Vec2 kGearSize{92, 92};
constexpr engine::Vec2 kGearPosition{-28, -200};

void PlaceGear(engine::SceneObject& gear) {
    if (auto* rect = gear.GetComponent<engine::UiRect>()) rect->Place({1, 1}, kGearSize, kGearPosition);
    if (auto* plate = gear.GetComponent<engine::UiImage>()) {
        plate->SetColor(engine::Color::FromHex(0x3a4466));
        plate->outlineWidth = 4;
        plate->outlineColor = engine::Color::FromHex(0x9fb4ff);
        plate->cornerRadius = 24;
    }
    if (auto* glyph = gear.GetComponentInChildren<engine::UiLabel>()) {
        glyph->fontSize = 64;
        glyph->SetColor(engine::Color::FromHex(0xe8ecff));
        if (auto* box = glyph->Owner().GetComponent<engine::UiRect>()) box->sizeDelta = kGearSize;
    }
}

}  // namespace

KivCore::SettingsUIController* SettingsHud::Build(engine::World& world) {
    engine::SceneObject* canvas = world.CreateObject("SettingsCanvas");
    canvas->AddComponent<engine::UiCanvas>()->sortOrder = kSortOrder;
    KivCore::SettingsUIController* settings = KivCore::SettingsPanelView::Build(world, canvas);
    if (!settings) return nullptr;
    if (auto* open = settings->openButton.Get()) PlaceGear(open->Owner());
    SettingsVolumeSliders::AddTo(world, *settings);
    // The core managers outlive a reload of the scene: the one already awake
    // takes the new panel and shows the saved settings on it.
    if (auto* manager = KivCore::SettingsManager::Instance.Get()) {
        manager->settingsUIController = settings;
        settings->LoadSettings();
    }
    return settings;
}

}  // namespace game
