/*
 * Builds the upgrade panel in code: a canvas, a strip and three cards made from one template
 * function. Each card carries its button component, the tables copied from the catalog, its
 * labels, a coin face, an ad face and a warning mark. Label texts with a # tag act as templates
 * that the button components fill in later, so a tag written here must match the one the component
 * replaces. The finished buttons are handed to the ShooterPanel in strip order.
 */
#include "gameplay/upgrades/UpgradePanelPieces.h"

#include <string>

#include "engine/ui/UiBuild.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "gameplay/upgrades/ShooterPanel.h"
#include "gameplay/upgrades/ShooterUpgradeButton_AddShooter.h"
#include "gameplay/upgrades/ShooterUpgradeButton_AttackSpeed.h"
#include "gameplay/upgrades/ShooterUpgradeButton_CollectorLevel.h"
#include "gameplay/upgrades/ShooterUpgradeCatalog.h"

namespace Project {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

namespace {

const Color kInk = Color::FromHex(0x101326);
constexpr Vec2 kCardSize{320, 204};
constexpr Vec2 kFaceSize{290, 74};
constexpr float kFaceLift = 10;  // from the card's bottom edge

// The press point stays on the coin face, right of its centred price.
static_assert(UpgradePanelPieces::kPressPoint.x > 0 && UpgradePanelPieces::kPressPoint.x < kFaceSize.x / 2);
// Heights are measured from the card's middle: its bottom edge is at -102, so the coin face spans
// -92 to -18 and the press point at -30 lies inside. Sideways the face reaches 145, beyond the
// point's 118.
static_assert(UpgradePanelPieces::kPressPoint.y > kFaceLift - kCardSize.y / 2 &&
              UpgradePanelPieces::kPressPoint.y < kFaceLift + kFaceSize.y - kCardSize.y / 2);

engine::UiLabel* Label(engine::World& world, SceneObject* parent, const char* name, const std::string& text,
                       float size, Vec2 anchor, Vec2 box, Vec2 position, Color color = Color::White()) {
    auto* label =
        engine::UiBoldLabel(engine::UiChild(world, parent, name, anchor, box, position), text, size, kInk);
    label->SetColor(color);
    return label;
}

// Every face gets the same size and place on its card, so the coin face and the ad face cover each
// other exactly. labelOut may be null when the caller has no need of the text.
engine::UiButton* Face(engine::World& world, SceneObject* parent, const char* name, Color color,
                       const std::string& text, engine::UiLabel** labelOut) {
    SceneObject* o = engine::UiChild(world, parent, name, {0.5f, 0}, kFaceSize, {0, kFaceLift});
    engine::UiPlate(o, color, 30, 4, kInk);
    engine::UiLabel* label = Label(world, o, "Text", text, 40, {0.5f, 0.5f}, {270, 62}, {});
    if (labelOut) *labelOut = label;
    return o->AddComponent<engine::UiButton>();
}

// T must have either minShooterLevelText or, for every other button type, bonusText. The id is set
// even when data is null; the tables then stay empty.
template <class T>
T* MakeButton(engine::World& world, SceneObject* strip, const char* title, const std::string& info,
              const ShooterUpgradeData* data, const char* id, float x, Color accent) {
    SceneObject* root = engine::UiChild(world, strip, title, {0.5f, 0.5f}, kCardSize, {x, 0});
    // The plate is created with the ink outline, which is then replaced by the card's accent
    // colour.
    engine::UiPlate(root, Color::FromHex(0x252B52), 34, 4, kInk)->outlineColor = accent;
    auto* button = root->AddComponent<T>();
    button->id = id;
    if (data) {
        button->priceDict = data->priceDict;
        // These tables exist in one button class each, so the test has to be if constexpr; a plain
        // if would not compile for the other types.
        if constexpr (std::is_same_v<T, ShooterUpgradeButton_AddShooter>)
            button->shooterLevelDict = data->shooterLevelDict;
        if constexpr (std::is_same_v<T, ShooterUpgradeButton_AttackSpeed>)
            button->bonusPercentDict = data->bonusPercentDict;
    }
    Label(world, root, "Title", title, 34, {0.5f, 1}, {220, 40}, {0, -26}, accent);
    // This label holds the #level or #bonus template, which the button must cache before its first
    // write.
    engine::UiLabel* infoLabel = Label(world, root, "Info", info, 30, {0.5f, 1}, {290, 36}, {0, -62});
    if constexpr (std::is_same_v<T, ShooterUpgradeButton_AddShooter>)
        button->minShooterLevelText = infoLabel;
    else
        button->bonusText = infoLabel;
    button->purchaseCountText =
        Label(world, root, "Count", "0", 24, {0, 1}, {44, 30}, {30, -24}, Color::FromHex(0xB0BEC5));
    // Face returns the button, so the label comes back through this pointer and can then be stored
    // as priceText.
    engine::UiLabel* price = nullptr;
    button->purchaseButton =
        Face(world, root, "Coins", Color::FromHex(0x43A047), "<sprite name=coin> #price", &price);
    button->priceText = price;
    // The ad text is fixed and never rewritten here, so its label is not kept.
    button->rwButton = Face(world, root, "Ad", Color::FromHex(0x8E24AA), "AD  FREE", nullptr);
    SceneObject* warning = engine::UiChild(world, root, "Warning", {1, 1}, {44, 44}, {-14, -14});
    auto* dot = warning->AddComponent<engine::UiImage>();
    dot->SetColor(Color::FromHex(0xFF5252));
    // Half of the 44 unit side, which makes the square a circle.
    dot->cornerRadius = 22;
    // Keeps the mark from catching taps itself.
    dot->raycastTarget = false;
    Label(world, warning, "Mark", "!", 26, {0.5f, 0.5f}, {30, 30}, {});
    button->warningRoot = warning;
    return button;
}

}  // namespace

// Cards are 320 wide and 350 apart, which leaves gaps of 30. The outer ones reach 510 to either
// side, within the strip's half width of 530.
ShooterPanel* UpgradePanelPieces::MakeUpgradePanel(engine::World& world, SceneObject* parent,
                                                   const ShooterUpgradeCatalog& tables) {
    SceneObject* canvas = world.CreateObject("Upgrade Panel", parent);
    canvas->AddComponent<engine::UiCanvas>()->sortOrder = kCanvasOrder;
    auto* panel = canvas->AddComponent<ShooterPanel>();
    SceneObject* strip = engine::UiChild(world, canvas, "Strip", {0.5f, 0}, {1060, 210}, {0, 110});
    auto* a = MakeButton<ShooterUpgradeButton_AddShooter>(
        world, strip, "Shooter", "Level #level", tables.Find(ShooterUpgradeCatalog::kShooterId),
        ShooterUpgradeCatalog::kShooterId, -350, Color::FromHex(0x4FC3F7));
    auto* b = MakeButton<ShooterUpgradeButton_AttackSpeed>(
        world, strip, "Fire Rate", "+#bonus%", tables.Find(ShooterUpgradeCatalog::kFireRateId),
        ShooterUpgradeCatalog::kFireRateId, 0, Color::FromHex(0xFFB74D));
    auto* c = MakeButton<ShooterUpgradeButton_CollectorLevel>(
        world, strip, "Collector", "+#bonus", tables.Find(ShooterUpgradeCatalog::kCollectorId),
        ShooterUpgradeCatalog::kCollectorId, 350, Color::FromHex(0x81C784));
    // List order matches the cards from left to right.
    panel->shooterButtonList = {a, b, c};
    return panel;
}

}  // namespace Project
