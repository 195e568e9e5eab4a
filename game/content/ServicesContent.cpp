/*
 * Builds the interface pieces for the stocks and the shared popup frame, and registers each
 * builder as a template under a name. The table kStocks drives the stock side: registration walks
 * it for an icon and three templates per stock, and the HUD builder walks it again to place the
 * counters and to give the spawner the same pickup names. Nothing is built at registration; a
 * builder runs when its template is instantiated, and returns the root of a new object tree under
 * the given parent. The registered functions hold references to the table's rows, so the table has
 * to keep static storage.
 */
#include <string>

#include "core/util/EnumName.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/Icons.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "game/content/Content.h"
#include "services/popups/PopupDisplay.h"
#include "services/popups/PopupTemplates.h"
#include "services/stock/StockCounterCard.h"
#include "services/stock/StockCounterLayout.h"
#include "services/stock/StockSpawnObject.h"
#include "services/stock/StockSpawnerController.h"
#include "services/stock/StockSpriteCatalog.h"
#include "services/stock/StockTemplates.h"
#include "services/stock/StockUIController.h"

namespace game {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiChild;
using engine::UiImage;
using engine::UiLabel;
using engine::UiRect;
using engine::Vec2;
using engine::World;
using KivExtras::PopupTemplates;
using KivExtras::StockTemplates;
using KivExtras::StockTypes;

constexpr int kHudSortOrder = 100;

// One row ties a stock to its look and to the names of its three templates.
struct StockLook {
    StockTypes stock;
    const char* icon;  // the engine's built-in picture
    Color color;
    // This and the two names below serve twice: as the key the template is registered under and as
    // the name of the object built from it.
    const char* card;
    const char* pickup;
    const char* pickup3D;
};

// The order of the rows is the order of the counters from left to right in the HUD. The HUD's
// spacing is worked out for three rows; a fourth would be centred at x 680, outside the 1000 wide
// bar.
const StockLook kStocks[] = {
    {StockTypes::Coin, "coin", Color::FromHex(0xffc83d), StockTemplates::kCoinCounterCard,
     StockTemplates::kCoinPickup, StockTemplates::kCoinPickup3D},
    {StockTypes::Gem, "gem", Color::FromHex(0x3da5ff), StockTemplates::kGemCounterCard,
     StockTemplates::kGemPickup, StockTemplates::kGemPickup3D},
    {StockTypes::Emerald, "emerald", Color::FromHex(0x2fd47a), StockTemplates::kEmeraldCounterCard,
     StockTemplates::kEmeraldPickup, StockTemplates::kEmeraldPickup3D},
};

// Shared text style of the HUD and the popup frame. The text is no raycast target, so it does not
// take the tap from a plate or button beneath it.
UiLabel* Label(World& world, SceneObject* parent, const char* name, float fontSize, Vec2 anchor, Vec2 size,
               Vec2 position = {}) {
    auto* label = UiChild(world, parent, name, anchor, size, position)->AddComponent<UiLabel>();
    label->fontSize = fontSize;
    label->bold = true;
    label->raycastTarget = false;
    label->outlineColor = Color::FromHex(0x1b1f3a);
    return label;
}

const KivExtras::StockSpriteCatalog* SpriteCatalog() {
    return engine::AssetStore::TryLoad<KivExtras::StockSpriteCatalog>(StockTemplates::kSpriteCatalogAsset);
}

// A dark pill with the stock's icon on the left and the balance beside it.
SceneObject* BuildCounterCard(World& world, SceneObject* parent, const StockLook& look) {
    // The cards are 300 wide and BuildStockHud sets them 340 apart, which leaves gaps of 40; a
    // wider card needs a wider step there.
    SceneObject* root = UiChild(world, parent, look.card, {0.5f, 0.5f}, {300, 104});
    auto* plate = root->AddComponent<UiImage>();
    plate->SetColor(Color::FromHex(0x11152b, 0.85f));
    // Half of the height of 104, which makes the ends fully round.
    plate->cornerRadius = 52;
    plate->outlineWidth = 4;
    plate->outlineColor = look.color;
    plate->raycastTarget = false;
    // Placed by its left edge (the pivot follows the anchor), so the balance
    // beside it starts clear of the picture.
    auto* icon = UiChild(world, root, "Icon", {0, 0.5f}, {84, 84}, {14, 0})->AddComponent<UiImage>();
    icon->SetSprite(look.icon);
    icon->raycastTarget = false;
    // From a gap after the picture to short of the rounded end; a long
    // balance shrinks to fit rather than run onto either.
    UiLabel* text = Label(world, root, "Amount", 56, {0.5f, 0.5f}, {172, 90}, {44, 0});
    // Measured from the card's left edge, the picture covers 14 to 98 and this text box 108 to
    // 280, so 10 units stay free after the picture and 20 before the right end.
    text->hAlign = engine::HAlign::Left;
    text->autoSize = true;
    text->SetText("0");

    // The component sits on the card's root, where BuildStockHud fetches it to fill the layout's
    // dictionary.
    auto* card = root->AddComponent<KivExtras::StockCounterCard>();
    card->stockType = look.stock;
    card->convertToDigit = true;
    card->counterTextField = text;
    card->scaleRoot = root;
    card->stockSpriteCatalog = SpriteCatalog();
    card->stockImage = icon;
    return root;
}

// The flying picture for a stock. It is no raycast target, so a pickup passing over a button does
// not catch the tap.
SceneObject* BuildUiPickup(World& world, SceneObject* parent, const StockLook& look) {
    SceneObject* root = UiChild(world, parent, look.pickup, {0.5f, 0.5f}, {64, 64});
    auto* image = root->AddComponent<UiImage>();
    image->SetSprite(look.icon);
    image->raycastTarget = false;
    root->AddComponent<KivExtras::StockSpawnObject>();
    return root;
}

SceneObject* BuildWorldPickup(World& world, SceneObject* parent, const StockLook& look) {
    SceneObject* root = world.CreateObject(look.pickup3D, parent);
    // The scale applies to the whole shape below: the 0.5 circle comes out at 0.175 and its 0.08
    // outline at 0.028.
    root->GetTransform().SetLocalScale({0.35f, 0.35f, 0.35f});
    auto* shape = root->AddComponent<engine::ShapeRenderer>();
    shape->SetCircle(0.5f).SetOutline(0.08f, Color::FromHex(0x1b1f3a));
    shape->SetColor(look.color);
    root->AddComponent<KivExtras::StockSpawnObject>();
    return root;
}

// The counters across the top of the screen, the pickup controller, and the
// canvas the pickups fly on, drawn above the counters.
SceneObject* BuildStockHud(World& world, SceneObject* parent) {
    SceneObject* root = world.CreateObject(StockTemplates::kStockHud, parent);
    root->AddComponent<engine::UiCanvas>()->sortOrder = kHudSortOrder;
    SceneObject* bar = UiChild(world, root, "Counters", {0.5f, 1}, {1000, 120}, {0, -90});
    auto* layout = root->AddComponent<KivExtras::StockCounterLayout>();
    layout->root = bar;
    // The three steps give centres at -340, 0 and 340. With cards 300 wide the outer edges fall at
    // -490 and 490, just inside the bar.
    float x = -340;
    for (const StockLook& look : kStocks) {
        SceneObject* card = BuildCounterCard(world, bar, look);
        // BuildCounterCard leaves each card in the middle of its parent, so without this the three
        // would lie on top of each other.
        card->GetComponent<UiRect>()->SetAnchoredPosition({x, 0});
        layout->stockCounterCardDictMenu.Add(look.stock, card->GetComponent<KivExtras::StockCounterCard>());
        x += 340;
    }
    auto* controller = root->AddComponent<KivExtras::StockUIController>();
    controller->menuLayout = layout;

    // This object has no canvas or sort order of its own; it shares the HUD's canvas and follows
    // the bar among the root's children, so keep it created after the bar.
    SceneObject* moving = world.CreateObject("Moving Pickups", root);
    moving->AddComponent<UiRect>()->Stretch();
    auto* spawner = root->AddComponent<KivExtras::StockSpawnerController>();
    spawner->movingCanvas = moving;
    for (const StockLook& look : kStocks) {
        // The spawner is given template names, not objects. They must be the names
        // RegisterServicesContent registers, which holds because both come from the same row.
        spawner->stockSpawnObjectUIDict.Add(look.stock, look.pickup);
        spawner->stockSpawnObject3DDict.Add(look.stock, look.pickup3D);
    }
    return root;
}

// A dimmed screen with a rounded panel, a title and a round close button.
SceneObject* BuildPopupFrame(World& world, SceneObject* parent) {
    // The merge popup and the next stage popup start from this frame and look up the panel, then
    // the title and content under it, by these names. Changing the names or the nesting leaves
    // those popups without their contents.
    SceneObject* root = world.CreateObject(PopupTemplates::kPopupFrame, parent);
    root->AddComponent<engine::UiCanvas>()->sortOrder = PopupTemplates::kSortOrder;
    root->AddComponent<UiRect>()->Stretch();
    SceneObject* backdrop = world.CreateObject(PopupTemplates::kBackdrop, root);
    backdrop->AddComponent<UiRect>()->Stretch();
    // Takes every tap, so the game underneath is not hit while a popup is open.
    backdrop->AddComponent<UiImage>()->SetColor(Color::FromHex(0x05070f, 0.72f));

    SceneObject* panel = UiChild(world, root, PopupTemplates::kPanel, {0.5f, 0.5f}, {880, 1040});
    auto* plate = panel->AddComponent<UiImage>();
    plate->SetColor(Color::FromHex(0x2a3160));
    plate->cornerRadius = 48;
    plate->outlineWidth = 8;
    plate->outlineColor = Color::FromHex(0xffc83d);
    Label(world, panel, PopupTemplates::kTitle, 72, {0.5f, 1}, {760, 120}, {0, -100})->SetText("");
    UiChild(world, panel, PopupTemplates::kContent, {0.5f, 0.5f}, {780, 760}, {0, -60});

    // Placed by its top right corner, 20 units in from the panel's corner on both sides.
    SceneObject* close = UiChild(world, panel, PopupTemplates::kCloseButton, {1, 1}, {120, 120}, {-20, -20});
    auto* disc = close->AddComponent<UiImage>();
    disc->SetColor(Color::FromHex(0xe0574f));
    // Half of the 120 size, which turns the square into a disc.
    disc->cornerRadius = 60;
    disc->outlineWidth = 6;
    disc->outlineColor = Color::White();
    Label(world, close, "X", 64, {0.5f, 0.5f}, {120, 120})->SetText("X");
    // Added to the root, since the popups built on this frame fetch it from there.
    auto* view = root->AddComponent<KivExtras::PopupDisplay>();
    view->closeButton = close->AddComponent<engine::UiButton>();
    return root;
}

// The stock sprites are named after their stock; they draw the built-in pictures.
void RegisterStockIcons() {
    for (const StockLook& look : kStocks) {
        // The drawing function outlives this loop, so it captures its own copy of the name.
        std::string icon = look.icon;
        engine::Icons::Register("Stock_" + std::string(KivCore::EnumText(look.stock)),
                                [icon](engine::Painter& painter, engine::Rect rect, Color tint) {
                                    engine::Icons::Draw(icon, painter, rect, tint);
                                });
    }
}

}  // namespace

void RegisterServicesContent() {
    // Read now, so a bad catalog stops the start rather than the first counter.
    SpriteCatalog();
    RegisterStockIcons();
    for (const StockLook& look : kStocks) {
        // The capture refers to the row in kStocks, not to something local to the loop, so it
        // stays valid when the template is built later.
        engine::Templates::Register(
            look.card, [&look](World& w, SceneObject* parent) { return BuildCounterCard(w, parent, look); });
        engine::Templates::Register(
            look.pickup, [&look](World& w, SceneObject* parent) { return BuildUiPickup(w, parent, look); });
        engine::Templates::Register(look.pickup3D, [&look](World& w, SceneObject* parent) {
            return BuildWorldPickup(w, parent, look);
        });
    }
    engine::Templates::Register(StockTemplates::kStockHud, BuildStockHud);
    engine::Templates::Register(PopupTemplates::kPopupFrame, BuildPopupFrame);
}

}  // namespace game
