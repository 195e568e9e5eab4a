/*
 * Builds the settings screen as a tree of UI objects and hands its parts to a
 * SettingsUIController. Small helpers make a captioned row and the control at its right end, and
 * Build stacks them at the heights set in the header. The tree is built between BeginConstruction
 * and EndConstruction, so the controller's OnCreate finds its references already set. Nothing here
 * reads the settings: the switches start on, and the lists and the version text stay blank until
 * the controller fills them.
 */
#include "core/settings/SettingsPanelView.h"

#include <string>

#include "engine/ui/UiBuild.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiDropdown.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiToggle.h"

namespace KivCore {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiChild;
using engine::UiFill;
using engine::UiImage;
using engine::UiLabel;
using engine::UiRect;
using engine::UiText;
using engine::Vec2;

const Color kPanel = Color::FromHex(0x2b3350);
const Color kOn = Color::FromHex(0x4cc36b);
const Color kOff = Color::FromHex(0x6b7080);
const Color kClose = Color::FromHex(0xe0574f);
const Color kGear = Color::FromHex(0x3a4466);

// A switch: a green "ON" plate and a grey "OFF" plate, one shown at a time.
SettingsToggle* Switch(engine::World& world, SceneObject* row) {
    // Anchored to the middle of the row's right edge, opposite the caption on the left.
    SceneObject* o = UiChild(world, row, "Switch", {1, 0.5f}, {220, 100});
    auto* toggle = o->AddComponent<SettingsToggle>();
    // The first pass makes the "ON" plate and the second the "OFF" plate; both stretch over the
    // whole switch, so hiding one shows the other.
    for (bool on : {true, false}) {
        SceneObject* plate = world.CreateObject(on ? "On" : "Off", o);
        plate->AddComponent<UiRect>()->Stretch();
        UiImage* image = UiFill(plate, on ? kOn : kOff, 50);
        UiText(world, plate, on ? "ON" : "OFF", 44, {0.5f, 0.5f}, {220, 100})->bold = true;
        (on ? toggle->activeImage : toggle->deActiveImage) = image;
    }
    // The state and the visible plate are set by hand to agree, without running any change step.
    // LoadSettings later calls Activate or DeActivate to show the saved value.
    toggle->IsActive = true;
    toggle->deActiveImage->Owner().SetActive(false);
    return toggle;
}

// The caption also serves as the row object's name. `top` is measured from the window's top edge
// and is negative going down.
SceneObject* Row(engine::World& world, SceneObject* window, const char* caption, float top, float height,
                 float fontSize) {
    SceneObject* row =
        UiChild(world, window, caption, {0.5f, 1}, {SettingsPanelView::kRowWidth, height}, {0, top});
    UiText(world, row, caption, fontSize, {0, 0.5f}, {380, height})->hAlign = engine::HAlign::Left;
    return row;
}

// The face of a list: the chosen option, and a mark saying it opens.
engine::UiDropdown* Dropdown(engine::World& world, SceneObject* row) {
    SceneObject* face = UiChild(world, row, "Dropdown", {1, 0.5f}, {400, 80});
    engine::UiPlate(face, kGear, 20, 3, Color::FromHex(0x9fb4ff));
    // The "-" is a placeholder; the dropdown gets this label as its captionText.
    UiLabel* caption = UiText(world, face, "-", 34, {0, 0.5f}, {320, 80}, {20, 0});
    caption->hAlign = engine::HAlign::Left;
    // Option texts differ in length, so the label may shrink to fit its 320 units, which end
    // before the arrow's box.
    caption->autoSize = true;
    UiText(world, face, "\u25BC", 30, {1, 0.5f}, {60, 80}, {-10, 0});
    auto* dropdown = face->AddComponent<engine::UiDropdown>();
    dropdown->captionText = caption;
    // Matches the 80-unit height of the closed face, as fontSize below matches its caption, so the
    // opened rows look like it.
    dropdown->rowHeight = 80;
    dropdown->fontSize = 34;
    return dropdown;
}

// An on/off switch of the engine: the grey "OFF" plate, and the green "ON"
// plate over it while on.
engine::UiToggle* EngineSwitch(engine::World& world, SceneObject* row) {
    SceneObject* o = UiChild(world, row, "Switch", {1, 0.5f}, {180, 80});
    UiFill(o, kOff, 40);
    UiText(world, o, "OFF", 36, {0.5f, 0.5f}, {180, 80})->bold = true;
    // Created after the "OFF" text and stretched over the switch, so that it covers the grey plate
    // while shown.
    SceneObject* on = world.CreateObject("On", o);
    on->AddComponent<UiRect>()->Stretch();
    UiFill(on, kOn, 40, false);
    UiText(world, on, "ON", 36, {0.5f, 0.5f}, {180, 80})->bold = true;
    auto* toggle = o->AddComponent<engine::UiToggle>();
    // The toggle gets the whole "On" object as its checkmark, so the plate and its text appear and
    // vanish together.
    toggle->checkmark = on;
    return toggle;
}

}  // namespace

SettingsUIController* SettingsPanelView::Build(engine::World& world, SceneObject* canvasObject) {
    // Every hook waits until the tree is complete, so the controller wakes to a
    // fully wired panel.
    world.BeginConstruction();
    if (!canvasObject) {
        canvasObject = world.CreateObject("SettingsCanvas");
        // Used only when the caller gives no canvas; a canvas passed in keeps its own sort order.
        canvasObject->AddComponent<engine::UiCanvas>()->sortOrder = 50;
    }
    // This object stays active and carries the controller. The gear and the panel are separate
    // children, so one can be hidden while the other shows.
    SceneObject* root = world.CreateObject("Settings", canvasObject);
    root->AddComponent<UiRect>()->Stretch();

    SceneObject* gear = UiChild(world, root, "OpenButton", {1, 1}, {140, 140}, {-40, -60});
    UiFill(gear, kGear, 30);
    UiText(world, gear, "\u2699", 90, {0.5f, 0.5f}, {140, 140});
    auto* openButton = gear->AddComponent<engine::UiButton>();

    // Covers the whole screen, with the window as its child, so switching this one object off
    // hides the backdrop and the window together.
    SceneObject* panel = world.CreateObject("Panel", root);
    panel->AddComponent<UiRect>()->Stretch();
    UiFill(panel, Color(0, 0, 0, 0.6f), 0);  // the dim backdrop also keeps taps off the game
    SceneObject* window = UiChild(world, panel, "Window", {0.5f, 0.5f}, {kWindowWidth, kWindowHeight});
    UiFill(window, kPanel, 40);
    UiLabel* title = UiText(world, window, "Settings", 72, {0.5f, 1}, {600, 120}, {0, -40});
    title->bold = true;

    SceneObject* close = UiChild(world, window, "CloseButton", {1, 1}, {110, 110}, {-30, -30});
    UiFill(close, kClose, 55);
    UiText(world, close, "X", 60, {0.5f, 0.5f}, {110, 110})->bold = true;

    // The order of the captions decides the wiring further down: index 0 is music, 1 sound and 2
    // vibration. With a top of -190 and a step of 135 the rows start at -190, -325 and -460.
    SettingsToggle* switches[3] = {};
    const char* captions[3] = {"Music", "Sound", "Vibration"};
    for (int i = 0; i < 3; ++i)
        switches[i] =
            Switch(world, Row(world, window, captions[i], kSwitchTop - kSwitchStep * static_cast<float>(i),
                              kSwitchRowHeight, 56));
    // kVideoTop works out as -190 - 270 - 110 - 50 = -620 for the volume rows, less 200 and 30, so
    // -850. The three video rows start at -850, -960 and -1070, and the last ends at -1160 in a
    // window 1330 high.
    engine::UiToggle* fullscreen =
        EngineSwitch(world, Row(world, window, "Full screen", kVideoTop, kVideoRowHeight, 40));
    engine::UiDropdown* resolution =
        Dropdown(world, Row(world, window, "Resolution", kVideoTop - kVideoStep, kVideoRowHeight, 40));
    engine::UiDropdown* quality =
        Dropdown(world, Row(world, window, "Quality", kVideoTop - 2 * kVideoStep, kVideoRowHeight, 40));

    // Left empty here; the controller's SetVersion writes the text in OnCreate.
    UiLabel* version = UiText(world, window, "", 34, {0.5f, 0}, {560, 60}, {0, 40});
    version->SetColor(Color(1, 1, 1, 0.6f));

#ifndef PEGFALL_NO_CHEATS
    // Compiled under the same condition as the wiring below, so a build without cheats has neither
    // the object nor the reference to it.
    SceneObject* cheat = UiChild(world, window, "CheatButton", {0, 0}, {140, 140});
    UiFill(cheat, Color(1, 1, 1, 0), 0);
#endif

    // Sits on the root and not on the panel, because the controller hides the panel and must keep
    // running to react to the gear and the back key.
    auto* controller = root->AddComponent<SettingsUIController>();
    controller->openButton = openButton;
    controller->closeButton = close->AddComponent<engine::UiButton>();
#ifndef PEGFALL_NO_CHEATS
    controller->cheatButton = cheat->AddComponent<engine::UiButton>();
#endif
    // The backdrop and not the window, so that closing also removes the dimming.
    controller->settingsPanelRoot = panel;
    controller->noticeVersionText = version;
    controller->musicToggle = switches[0];
    controller->sfxToggle = switches[1];
    controller->hapticToggle = switches[2];
    controller->fullscreenToggle = fullscreen;
    controller->resolutionDropdown = resolution;
    controller->qualityDropdown = quality;
    // Ends the hold on the hooks; the controller's OnCreate then hides the panel, which was built
    // visible.
    world.EndConstruction();
    return controller;
}

}  // namespace KivCore
