#include "core/settings/SettingsPanelView.h"

#include <string>

#include "engine/ui/UiBuild.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"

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
    SceneObject* o = UiChild(world, row, "Switch", {1, 0.5f}, {220, 100});
    auto* toggle = o->AddComponent<SettingsToggle>();
    for (bool on : {true, false}) {
        SceneObject* plate = world.CreateObject(on ? "On" : "Off", o);
        plate->AddComponent<UiRect>()->Stretch();
        UiImage* image = UiFill(plate, on ? kOn : kOff, 50);
        UiText(world, plate, on ? "ON" : "OFF", 44, {0.5f, 0.5f}, {220, 100})->bold = true;
        (on ? toggle->activeImage : toggle->deActiveImage) = image;
    }
    toggle->IsActive = true;
    toggle->deActiveImage->Owner().SetActive(false);
    return toggle;
}

}  // namespace

SettingsUIController* SettingsPanelView::Build(engine::World& world, SceneObject* canvasObject) {
    // Every hook waits until the tree is complete, so the controller wakes to a
    // fully wired panel.
    world.BeginConstruction();
    if (!canvasObject) {
        canvasObject = world.CreateObject("SettingsCanvas");
        canvasObject->AddComponent<engine::UiCanvas>()->sortOrder = 50;
    }
    SceneObject* root = world.CreateObject("Settings", canvasObject);
    root->AddComponent<UiRect>()->Stretch();

    SceneObject* gear = UiChild(world, root, "OpenButton", {1, 1}, {140, 140}, {-40, -60});
    UiFill(gear, kGear, 30);
    UiText(world, gear, "\u2699", 90, {0.5f, 0.5f}, {140, 140});
    auto* openButton = gear->AddComponent<engine::UiButton>();

    SceneObject* panel = world.CreateObject("Panel", root);
    panel->AddComponent<UiRect>()->Stretch();
    UiFill(panel, Color(0, 0, 0, 0.6f), 0);  // the dim backdrop also keeps taps off the game
    SceneObject* window = UiChild(world, panel, "Window", {0.5f, 0.5f}, {860, 1000});
    UiFill(window, kPanel, 40);
    UiLabel* title = UiText(world, window, "Settings", 72, {0.5f, 1}, {600, 120}, {0, -40});
    title->bold = true;

    SceneObject* close = UiChild(world, window, "CloseButton", {1, 1}, {110, 110}, {-30, -30});
    UiFill(close, kClose, 55);
    UiText(world, close, "X", 60, {0.5f, 0.5f}, {110, 110})->bold = true;

    SettingsToggle* switches[3] = {};
    const char* captions[3] = {"Music", "Sound", "Vibration"};
    for (int i = 0; i < 3; ++i) {
        SceneObject* row =
            UiChild(world, window, captions[i], {0.5f, 1}, {700, 120}, {0, -250.0f - 170.0f * i});
        UiText(world, row, captions[i], 56, {0, 0.5f}, {400, 120})->hAlign = engine::HAlign::Left;
        switches[i] = Switch(world, row);
    }

    UiLabel* version = UiText(world, window, "", 34, {0.5f, 0}, {700, 60}, {0, 40});
    version->SetColor(Color(1, 1, 1, 0.6f));

    SceneObject* cheat = UiChild(world, window, "CheatButton", {0, 0}, {140, 140});
    UiFill(cheat, Color(1, 1, 1, 0), 0);

    auto* controller = root->AddComponent<SettingsUIController>();
    controller->openButton = openButton;
    controller->closeButton = close->AddComponent<engine::UiButton>();
    controller->cheatButton = cheat->AddComponent<engine::UiButton>();
    controller->settingsPanelRoot = panel;
    controller->noticeVersionText = version;
    controller->musicToggle = switches[0];
    controller->sfxToggle = switches[1];
    controller->hapticToggle = switches[2];
    world.EndConstruction();
    return controller;
}

}  // namespace KivCore
