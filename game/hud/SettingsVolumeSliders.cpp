/*
 * Builds two labelled slider rows inside the settings window and binds them to the settings
 * controller. AddTo creates the rows and stores the references; OnFirstFrame later copies the
 * loaded volumes in and starts listening for changes. A slider value is the controller's volume
 * divided by 100, and both directions of the binding must keep that factor.
 */
#include "game/hud/SettingsVolumeSliders.h"

#include "core/settings/SettingsPanelView.h"
#include "core/settings/SettingsUIController.h"
#include "engine/scene/World.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"

namespace game {
namespace {

using engine::Color;
using engine::SceneObject;

const Color kTrack = Color::FromHex(0x141833);
const Color kFill = Color::FromHex(0x4cc36b);
const Color kOutline = Color::FromHex(0x9fb4ff);

using KivCore::SettingsPanelView;

constexpr float kCaptionWidth = 300;
constexpr float kTrackWidth = 360;
constexpr float kKnob = 56;

// Builds one row, caption on the left and track on the right, and returns the slider. The index
// sets the height: row 0 sits at kVolumeTop and row 1 one kVolumeStep below it.
engine::UiSlider* SliderRow(engine::World& world, SceneObject* window, const char* caption, int index) {
    const float height = SettingsPanelView::kVolumeRowHeight;
    SceneObject* row = engine::UiChild(
        world, window, caption, {0.5f, 1}, {SettingsPanelView::kRowWidth, height},
        {0, SettingsPanelView::kVolumeTop - SettingsPanelView::kVolumeStep * static_cast<float>(index)});
    engine::UiText(world, row, caption, 36, {0, 0.5f}, {kCaptionWidth, height})->hAlign =
        engine::HAlign::Left;

    // Inset by half a knob, so the knob stays inside the row at both ends.
    SceneObject* track = engine::UiChild(world, row, "Slider", {1, 0.5f}, {kTrackWidth, 40}, {-kKnob / 2, 0});
    engine::UiPlate(track, kTrack, 22, 3, kOutline);
    SceneObject* fill = world.CreateObject("Fill", track);
    auto* fillRect = fill->AddComponent<engine::UiRect>();
    fillRect->Stretch(5, 5, 5, 5);
    engine::UiFill(fill, kFill, 17, false);
    SceneObject* knob = engine::UiChild(world, track, "Handle", {0, 0.5f}, {kKnob, kKnob});
    // The centred pivot makes the knob's position refer to its middle rather than its edge.
    knob->GetComponent<engine::UiRect>()->pivot = {0.5f, 0.5f};
    // The knob ignores pointer hits, so they reach the track, which carries the slider component.
    engine::UiPlate(knob, Color::FromHex(0xf4f6ff), kKnob / 2, 3, kTrack)->raycastTarget = false;
    auto* slider = track->AddComponent<engine::UiSlider>();
    slider->fillRect = fillRect;
    slider->handleRect = knob->GetComponent<engine::UiRect>();
    return slider;
}

}  // namespace

// Returns null, with nothing added, when the controller has no panel or the panel has no child
// named "Window". That child is looked up by name, so renaming it would drop the sliders.
SettingsVolumeSliders* SettingsVolumeSliders::AddTo(engine::World& world,
                                                    KivCore::SettingsUIController& controller) {
    SceneObject* panel = controller.settingsPanelRoot.Get();
    SceneObject* window = panel ? panel->FindChild("Window") : nullptr;
    if (!window) return nullptr;
    // On the panel's root, which stays active while the window is hidden.
    auto* sliders = controller.Owner().AddComponent<SettingsVolumeSliders>();
    sliders->controller = &controller;
    sliders->musicSlider = SliderRow(world, window, "Music volume", 0);
    sliders->sfxSlider = SliderRow(world, window, "Sound volume", 1);
    return sliders;
}

// Each slider is bound on its own, so a missing one doesn't stop the other.
void SettingsVolumeSliders::OnFirstFrame() {
    auto* settings = controller.Get();
    if (!settings) return;
    // The controller has loaded the record by now; the sliders start there.
    if (auto* music = musicSlider.Get()) {
        // A loaded volume of 35 puts the slider at 0.35, and dragging it back there sends 35.
        // Setting it without notifying keeps the start value from counting as a change.
        music->SetValueWithoutNotify(settings->_currentMusicVolume / 100.0f);
        music->AddValueChangedListener([this](float v) {
            if (auto* c = controller.Get()) c->SetMusicVolume(v * 100.0f);
        });
    }
    if (auto* sfx = sfxSlider.Get()) {
        sfx->SetValueWithoutNotify(settings->_currentSfxVolume / 100.0f);
        sfx->AddValueChangedListener([this](float v) {
            if (auto* c = controller.Get()) c->SetSfxVolume(v * 100.0f);
        });
    }
}

}  // namespace game
