/*
 * Builds and registers the templates for boosters, gift shooters, effects, the feature offer popup
 * and the on-screen log, and adds a stage's features to its board. RegisterBoosterContent first
 * loads and checks the assets involved, then stores factories by name; each factory later
 * assembles an object tree and hands its parts to the gameplay components. Those components find
 * one another's templates through the shared name constants. Assets are used in place from the
 * asset store, except sounds, which are copied.
 */
#include "game/content/BoosterContent.h"

#include <cstdio>
#include <memory>
#include <string>

#include "core/audio/AudioData.h"
#include "engine/assets/AssetStore.h"
#include "engine/io/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "game/content/Content.h"
#include "gameplay/boosters/BalloonBoosterController.h"
#include "gameplay/boosters/BoosterData.h"
#include "gameplay/boosters/BoosterManager.h"
#include "gameplay/boosters/BoosterPanel.h"
#include "gameplay/boosters/Booster_AttackSpeed.h"
#include "gameplay/boosters/Booster_BallValue.h"
#include "gameplay/boosters/Booster_CollectorLevel.h"
#include "gameplay/boosters/Booster_ShootCount.h"
#include "gameplay/effects/ConfettiController.h"
#include "gameplay/effects/FX_UILight.h"
#include "gameplay/effects/GeneralDestroyer.h"
#include "gameplay/effects/InGameConsole.h"
#include "gameplay/effects/LightAnimator.h"
#include "gameplay/effects/ParticleManager.h"
#include "gameplay/effects/SfxListener.h"
#include "gameplay/features/FeatureOfferPopup.h"
#include "gameplay/features/FeaturePieces.h"
#include "gameplay/gifts/ShooterReward.h"
#include "gameplay/gifts/ShooterRewardController.h"
#include "gameplay/shooters/ShooterPieces.h"
#include "services/popups/PopupDisplay.h"
#include "services/popups/PopupTemplates.h"

namespace game {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using engine::World;

constexpr const char* kFeatureOfferAsset = "FeatureOfferPopupData";
constexpr const char* kConfettiTemplate = "Confetti";
constexpr const char* kCollectorSparkTemplate = "CollectorSpark";
constexpr const char* kMultiplyParticleTemplate = "MultiplyParticle";
constexpr const char* kShootParticleTemplate = "ShootParticle";
constexpr const char* kConsoleRowTemplate = "ConsoleRow";
// One layer above the shooters, so world canvases and shapes that use it are drawn over them
// whatever their order within the layer.
constexpr int kOverShooters = Project::ShooterPieces::kSortingLayer + 1;
constexpr Color kInk = Color::FromHex(0x1A1A2E);

// --- small builders ---

engine::UiLabel* Label(World& world, SceneObject* parent, const std::string& text, float size) {
    // The text sits on a stretched child of the parent, not on the parent itself, so a plate and a
    // label can share one button. The label is returned for callers that go on to change its
    // wrapping, alignment or raycast flag.
    auto* label = engine::UiBoldLabel(engine::UiStretchedChild(world, parent, "Text"), text, size, kInk);
    label->minFontSize = 10;
    return label;
}

// A world-space canvas, 100 canvas units to a world unit, drawn over the grid.
SceneObject* WorldCanvas(World& world, SceneObject* parent, const char* name, Vec2 size, Vec3 at, int order) {
    SceneObject* o = world.CreateObject(name, parent);
    o->GetTransform().SetLocalPosition(at);
    o->AddComponent<engine::UiRect>()->sizeDelta = size;
    auto* canvas = o->AddComponent<engine::UiCanvas>();
    canvas->mode = engine::UiCanvas::Mode::World;
    // At this scale the 118 by 118 booster widget is 1.18 world units wide, and the 92 by 30 claim
    // button is 0.92 by 0.30.
    canvas->worldUnitsPerUnit = 0.01f;
    canvas->sortingLayer = kOverShooters;
    canvas->order = order;
    return o;
}

// Gives each shape the same ink outline to start with. Callers pick the form on the returned shape
// and either replace the outline or set its width to 0, so that must come after this call.
engine::ShapeRenderer* Shape(SceneObject* o, Color fill, int order, int layer = kOverShooters) {
    auto* shape = o->AddComponent<engine::ShapeRenderer>();
    shape->SetColor(fill);
    shape->SetOutline(0.04f, kInk);
    shape->sortingLayer = layer;
    shape->order = order;
    return shape;
}

// --- boosters ---

// The title shows the asset's strength, so retuning needs no code change.
std::string Number(double value) {
    // %g drops trailing zeros, so 1.5 shows as "1.5" and 2.0 as "2". Its six significant digits
    // fit well within 32 characters.
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// One row of the booster table: the asset to load, the check that asset must pass, and how its
// strength reads on the button. Plain function pointers are enough because the title lambdas
// capture nothing.
struct BoosterLook {
    const char* asset;
    std::string (*check)(const Project::BoosterData&);
    std::string (*title)(const Project::BoosterData&);
    Color color;
};

// The order of the rows matters: MakeBoosterManager pairs them with booster types by index. With
// an increasePercent of 50 the first title reads (100 + 50) / 100.0 = 1.5, so "SPEED" over "x1.5",
// while the second shows the same figure as "+50%". Dividing by 100.0 keeps the fraction.
const BoosterLook kBoosterLooks[] = {
    {"BoosterData_AttackSpeed", Project::Booster_AttackSpeed::Check,
     [](const Project::BoosterData& d) { return "SPEED\nx" + Number((100 + d.increasePercent) / 100.0); },
     Color::FromHex(0xFF7043)},
    {"BoosterData_BallValue", Project::Booster_BallValue::Check,
     [](const Project::BoosterData& d) { return "VALUE\n+" + std::to_string(d.increasePercent) + "%"; },
     Color::FromHex(0xFFCA28)},
    {"BoosterData_CollectorLevel", Project::Booster_CollectorLevel::Check,
     [](const Project::BoosterData& d) { return "BINS\n+" + std::to_string(d.boostLevel); },
     Color::FromHex(0x66BB6A)},
    {"BoosterData_ShootCount", Project::Booster_ShootCount::Check,
     [](const Project::BoosterData& d) { return "VOLLEY\n+" + std::to_string(d.shootCount); },
     Color::FromHex(0x29B6F6)},
};

// Read and checked at start-up; later calls return the same asset.
const Project::BoosterData& LoadBoosterData(const BoosterLook& look) {
    const auto& data = engine::AssetStore::Load<Project::BoosterData>(look.asset);
    // An empty string from the check means the asset is good; anything else becomes the reason it
    // is refused. The check differs by booster because each one reads its own fields of the shared
    // data type.
    if (std::string problem = look.check(data); !problem.empty())
        engine::AssetStore::Refuse(look.asset, problem);
    return data;
}

constexpr const char* kSfxDrag = "Sfx_Drag";
constexpr const char* kSfxDrop = "Sfx_Drop";
constexpr const char* kSfxMerge = "Sfx_Merge";
constexpr const char* kSfxPurchase = "Sfx_Purchase";

template <class TBooster>
TBooster* MakeBoosterWidget(World& world, SceneObject* parent, const BoosterLook& look) {
    // Builds one booster's button on its own world canvas. Under the canvas sits one face, and
    // under the face lie the idle view, the running view and the glint, so the booster can swap
    // views without touching the button.
    SceneObject* widget = WorldCanvas(world, parent, look.asset, {118, 118}, {0, 0, -0.05f}, 30);
    auto* booster = widget->AddComponent<TBooster>();
    const Project::BoosterData& data = LoadBoosterData(look);
    // The booster points at the asset held by the store, and the same data is then passed to Tune.
    // Both must describe the same booster type as the template argument.
    booster->data = &data;
    booster->Tune(data);

    SceneObject* face = engine::UiStretchedChild(world, widget, "Button");
    engine::UiPlate(face, look.color, 26, 5, kInk);
    booster->activateButton = face->AddComponent<engine::UiButton>();

    // Groups everything the idle face shows, so one SetActive on this root hides the title, the
    // count and the ad mark together.
    SceneObject* main = engine::UiStretchedChild(world, face, "Main");
    Label(world, engine::UiChild(world, main, "Title", {0.5f, 0.5f}, {100, 56}, {0, 0}), look.title(data), 24)
        ->raycastTarget = false;
    booster->mainRoot = main;

    // The count and the ad mark belong to the idle face: while the booster
    // runs, its face shows the time left and nothing to buy.
    SceneObject* count = engine::UiChild(world, main, "Count", {0.5f, 0}, {70, 30}, {0, 18});
    booster->boosterCountText = Label(world, count, "x#count", 22);

    SceneObject* ad = engine::UiChild(world, main, "Ad", {1, 1}, {46, 30}, {-4, -4});
    engine::UiPlate(ad, Color::FromHex(0x43A047), 10, 3, kInk)->raycastTarget = false;
    Label(world, ad, "AD", 20);
    booster->rwRoot = ad;

    // Created after the idle view, so its dark plate lies over that view. The radius of 26 matches
    // the button's plate here and on the fill below, or the corners would stick out past the
    // button.
    SceneObject* cooldown = engine::UiStretchedChild(world, face, "Cooldown");
    engine::UiPlate(cooldown, Color::FromHex(0x0D1020, 0.55f), 26, 0, kInk)->raycastTarget = false;
    SceneObject* fill = engine::UiStretchedChild(world, cooldown, "Fill");
    auto* fillImage = fill->AddComponent<engine::UiImage>();
    fillImage->SetColor(Color::FromHex(0xFFFFFF, 0.6f));
    fillImage->cornerRadius = 26;
    // A radial fill sweeps round the centre like a clock hand, which lets one image show the share
    // of time left.
    fillImage->fillMethod = engine::FillMethod::Radial360;
    fillImage->raycastTarget = false;
    booster->cooldownImage = fillImage;
    Label(world, engine::UiChild(world, cooldown, "Active", {0.5f, 0.5f}, {100, 40}, {0, 0}), "ACTIVE", 24);
    booster->cooldownRoot = cooldown;
    // Starts hidden because a new booster is idle; the parts are already linked, so the booster
    // can show them later.
    cooldown->SetActive(false);

    // A glint that flares now and then, to draw the eye to the balloon.
    SceneObject* glint = engine::UiChild(world, face, "Glint", {0.5f, 1}, {84, 14}, {0, -14});
    auto* glintImage = glint->AddComponent<engine::UiImage>();
    glintImage->SetColor(Color::FromHex(0xFFFFFF, 0.25f));
    glintImage->cornerRadius = 7;
    glintImage->raycastTarget = false;
    auto* animator = glint->AddComponent<Project::LightAnimator>();
    // The glint image goes to the animator, and the animator to the light effect below, so they
    // are created in that order.
    animator->graphic = glintImage;
    glint->AddComponent<Project::FX_UILight>()->animator = animator;
    return booster;
}

SceneObject* MakeBoosterManager(World& world, SceneObject* parent) {
    SceneObject* root = world.CreateObject(kBoosterManagerTemplate, parent);
    // The manager holds one balloon, and the balloon carries all the boosters.
    auto* manager = root->AddComponent<Project::BoosterManager>();

    SceneObject* balloonObject = world.CreateObject("Balloon Booster", root);
    auto* balloon = balloonObject->AddComponent<Project::BalloonBoosterController>();
    // Back and forth across the lower middle of the board: the locked
    // features' AD badges sit from y 1.9 up, and the balloon's button must
    // never lie over one, so each place has one tap target.
    for (Vec3 at : {Vec3{-2.9f, -1.3f, -2}, Vec3{0, -0.6f, -2}, Vec3{2.9f, -1.3f, -2}}) {
        SceneObject* point = world.CreateObject("PathPoint", balloonObject);
        point->GetTransform().SetLocalPosition(at);
        // The path is the order in which points are added: left, middle, right. The points hang on
        // the balloon's outer object, not on the part that moves, so they stay put while the
        // balloon travels between them.
        balloon->movePath.emplace_back(point);
    }
    // The single object that travels. The body, the string and the booster widgets are its
    // children, so moving this transform carries them all.
    SceneObject* move = world.CreateObject("Balloon", balloonObject);
    SceneObject* body = world.CreateObject("Body", move);
    body->GetTransform().SetLocalPosition({0, 1.0f, 0});
    // Orders 0, 1 and 2 stack the string under the body and the body under its shine. The widgets'
    // canvases use order 30 in the same layer and so lie over all three.
    Shape(body, Color::FromHex(0xFF5C8A), 1)->SetCircle(0.4f).SetOutline(0.05f, kInk);
    SceneObject* shine = world.CreateObject("Shine", body);
    shine->GetTransform().SetLocalPosition({-0.14f, 0.14f, -0.01f});
    Shape(shine, Color::FromHex(0xFFFFFF, 0.55f), 2)->SetCircle(0.09f).outlineWidth = 0;
    SceneObject* string = world.CreateObject("String", move);
    string->GetTransform().SetLocalPosition({0, 0.45f, 0});
    Shape(string, Color::FromHex(0xE0E0E0), 0)->SetBox({0.03f, 0.3f}).outlineWidth = 0;
    balloon->moveRoot = move;

    const auto& looks = kBoosterLooks;
    // Each index must name the row written for that type: a swapped pair would show the wrong
    // title and check the asset by the wrong rules.
    balloon->boosterList.emplace_back(MakeBoosterWidget<Project::Booster_AttackSpeed>(world, move, looks[0]));
    balloon->boosterList.emplace_back(MakeBoosterWidget<Project::Booster_BallValue>(world, move, looks[1]));
    balloon->boosterList.emplace_back(
        MakeBoosterWidget<Project::Booster_CollectorLevel>(world, move, looks[2]));
    balloon->boosterList.emplace_back(MakeBoosterWidget<Project::Booster_ShootCount>(world, move, looks[3]));
    manager->balloonBooster = balloon;

    SceneObject* panel = world.CreateObject("Booster Panel", root);
    manager->boosterPanel = panel->AddComponent<Project::BoosterPanel>();
    return root;
}

// --- gifts ---

SceneObject* MakeGiftShooter(World& world, SceneObject* parent) {
    SceneObject* root = world.CreateObject(kGiftShooterTemplate, parent);
    // The root carries the reward logic, with a pulsing ring behind, a spawn point for the shooter
    // and a claim button in front.
    auto* gift = root->AddComponent<Project::ShooterReward>();
    SceneObject* glow = world.CreateObject("Glow", root);
    // Drawn in the shooters' own layer at order -1, so the glow stays behind what is drawn there
    // at order 0 and up, unlike the claim button, which belongs above.
    auto* ring = Shape(glow, Color::FromHex(0xFFD54F, 0.25f), -1, Project::ShooterPieces::kSortingLayer);
    ring->SetCircle(0.47f).SetOutline(0.05f, Color::FromHex(0xFFD54F));
    // The pulse grows to 1.08 and back over and over, so it has no end of its own; the link ties
    // it to the glow object it scales.
    world.Get<engine::TweenSystem>()
        .Scale(glow->GetTransform(), 1.08f, 0.6f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetLink(glow);
    SceneObject* spawn = world.CreateObject("Spawn", root);
    spawn->GetTransform().SetLocalPosition({0, 0.04f, -0.1f});
    gift->spawnRoot = spawn;
    // Order 35 beats the booster widgets' 30 in the same layer. Where the balloon passes over a
    // gift, the claim button is on top and takes the tap.
    SceneObject* claim = WorldCanvas(world, root, "Claim", {92, 30}, {0, -0.4f, -0.2f}, 35);
    engine::UiPlate(claim, Color::FromHex(0x43A047), 12, 3, kInk);
    Label(world, claim, "FREE  AD", 20);
    gift->button = claim->AddComponent<engine::UiButton>();
    return root;
}

SceneObject* MakeShooterRewardController(World& world, SceneObject* parent) {
    SceneObject* root = world.CreateObject(kShooterRewardControllerTemplate, parent);
    // Hands over the template's name, not an object, so each gift is built when the controller
    // wants one. The name must stay the one registered below.
    root->AddComponent<Project::ShooterRewardController>()->shooterRewardTemplate = kGiftShooterTemplate;
    return root;
}

// --- effects ---

SceneObject* MakeConfetti(World& world, SceneObject* parent) {
    SceneObject* root = world.CreateObject(kConfettiTemplate, parent);
    const Color colors[] = {Color::FromHex(0xFF5252), Color::FromHex(0xFFD740), Color::FromHex(0x69F0AE),
                            Color::FromHex(0x40C4FF), Color::FromHex(0xE040FB), Color::FromHex(0xFFFFFF)};
    auto& tweens = world.Get<engine::TweenSystem>();
    // Draws from the shared default source, so each burst moves that sequence on for other users
    // of it. Three values per bit make 36 x 3 = 108 per burst.
    engine::Random& random = engine::Random::Default();
    for (int i = 0; i < 36; ++i) {
        SceneObject* bit = world.CreateObject("Bit", root);
        // With 36 bits and six colours, i % 6 gives each colour six bits.
        Shape(bit, colors[i % 6], 40, 8)->SetBox({0.12f, 0.07f}).outlineWidth = 0;
        // Targets are in the root's local space and reach further down (-4.5) than up (1.2), so
        // the burst mostly falls from wherever it is placed.
        Vec3 to{random.FloatInRange(-3.2f, 3.2f), random.FloatInRange(-4.5f, 1.2f), 0};
        tweens.Move(bit->GetTransform(), to, 1.8f, engine::Space::Local).SetLink(bit);
        tweens.RotateBy(bit->GetTransform(), {0, 0, random.FloatInRange(-720, 720)}, 1.8f).SetLink(bit);
        // The shrink starts at 1.4 s and ends at 1.4 + 0.5 = 1.9 s, just after the flight and the
        // spin stop at 1.8 s, so a bit fades out as it arrives and does not hang in place.
        tweens.Scale(bit->GetTransform(), 0.0f, 0.5f).SetDelay(1.4f).SetLink(bit);
    }
    return root;
}

SceneObject* MakeCollectorSpark(World& world, SceneObject* parent) {
    SceneObject* root = world.CreateObject(kCollectorSparkTemplate, parent);
    // Replaces the default ink outline with a white one so the spark reads as light. Order 40 is
    // the same as the confetti's.
    Shape(root, Color::FromHex(0x69F0AE), 40, 8)->SetCircle(0.16f).SetOutline(0.05f, Color::White());
    world.Get<engine::TweenSystem>()
        .Scale(root->GetTransform(), 1.5f, 0.3f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetLink(root);
    return root;
}

std::shared_ptr<KivCore::AudioData> Sound(const char* asset) {
    // Makes a fresh copy of the asset at each call, because the listener wants a shared pointer
    // and the store keeps its own object.
    return std::make_shared<KivCore::AudioData>(engine::AssetStore::Load<KivCore::AudioData>(asset));
}

SceneObject* MakeParticleManager(World& world, SceneObject* parent) {
    SceneObject* root = world.CreateObject(kParticleManagerTemplate, parent);
    // Gathers the stage's effects under one root. The three ConfettiControllers share a class and
    // are told apart by particleType, and each is given just the fields its kind of effect uses
    // here.
    auto* manager = root->AddComponent<Project::ParticleManager>();
    manager->shootParticle = kShootParticleTemplate;
    manager->multiplyParticle = kMultiplyParticleTemplate;

    using Type = Project::ConfettiController::ParticleType;
    SceneObject* confetti = world.CreateObject("Stage Confetti", root);
    auto* stageConfetti = confetti->AddComponent<Project::ConfettiController>();
    stageConfetti->particleType = Type::confetti;
    stageConfetti->confettiTemplate = kConfettiTemplate;
    SceneObject* burst = world.CreateObject("Burst", confetti);
    // High above the root's centre, so that the confetti, whose targets lie mostly below its
    // start, rains down over the board.
    burst->GetTransform().SetLocalPosition({0, 4.0f, -3});
    stageConfetti->spawnRoot = burst;

    SceneObject* fireRate = world.CreateObject("Fire Rate Flash", root);
    auto* flash = fireRate->AddComponent<Project::ConfettiController>();
    flash->particleType = Type::fireRate;
    SceneObject* bar = world.CreateObject("Glow", fireRate);
    bar->GetTransform().SetLocalPosition({0, 4.38f, -1.5f});
    Shape(bar, Color::FromHex(0xFFAB40, 0.3f), 50)
        ->SetRoundedBox({6.4f, 1.1f}, 0.3f)
        .SetOutline(0.06f, Color::FromHex(0xFFAB40));
    // A child of the glow bar, so the words appear and vanish with it. Order 51 keeps them above
    // the bar's 50.
    SceneObject* words = world.CreateObject("Words", bar);
    words->GetTransform().SetLocalPosition({0, -0.75f, -0.01f});
    auto* text = words->AddComponent<engine::TextRenderer>();
    text->SetText("FIRE RATE UP!");
    text->fontSize = 0.34f;
    text->SetColor(Color::FromHex(0xFFE0B2));
    text->outlineColor = kInk;
    text->sortingLayer = kOverShooters;
    text->order = 51;
    // Hidden until the effect is wanted. This covers the words as well, and the controller is
    // given the bar so that it can be switched on.
    bar->SetActive(false);
    flash->fireRateParticles.emplace_back(bar);

    SceneObject* collector = world.CreateObject("Collector Spark", root);
    auto* spark = collector->AddComponent<Project::ConfettiController>();
    spark->particleType = Type::collector;
    spark->confettiTemplate = kCollectorSparkTemplate;

    // The four sounds were already loaded once by RegisterBoosterContent, so a bad sound asset is
    // found at start-up and not here.
    auto* sfx = world.CreateObject("Sfx", root)->AddComponent<Project::SfxListener>();
    sfx->dragSfx = Sound(kSfxDrag);
    sfx->dropSfx = Sound(kSfxDrop);
    sfx->mergeSfx = Sound(kSfxMerge);
    sfx->purchaseSfx = Sound(kSfxPurchase);

    // Far below the fail-safe: whatever falls this far (debris, strays) goes.
    SceneObject* destroyer = world.CreateObject("Destroyer", root);
    destroyer->GetTransform().SetLocalPosition({0, -14, 0});
    // A trigger reports what enters it without pushing back, so objects fall into it and do not
    // land on it.
    destroyer->AddComponent<engine::BoxCollider>(Vec2{40, 2})->SetTrigger(true);
    destroyer->AddComponent<Project::GeneralDestroyer>();
    return root;
}

// --- the feature offer, on the services' popup frame ---

SceneObject* MakeFeatureOfferPopup(World& world, SceneObject* parent) {
    SceneObject* root = world.Instantiate(KivExtras::PopupTemplates::kPopupFrame, parent);
    // Without the frame there is nothing to build on, so the caller gets null.
    if (!root) return nullptr;
    root->SetName(kFeatureOfferPopupTemplate);
    auto* popup = root->AddComponent<Project::FeatureOfferPopup>();
    popup->pop = root->GetComponent<KivExtras::PopupDisplay>();
    SceneObject* panel = root->FindChild(KivExtras::PopupTemplates::kPanel);
    // A missing panel makes the content null too. In that case the frame is returned as it is,
    // with the popup component but without the description or the claim button.
    SceneObject* content = panel ? panel->FindChild(KivExtras::PopupTemplates::kContent) : nullptr;
    if (!content) return root;
    // The panel cannot be null here, since the content was found inside it. A frame without a
    // title, or with one that has no label, just keeps its look.
    if (SceneObject* title = panel->FindChild(KivExtras::PopupTemplates::kTitle))
        if (auto* label = title->GetComponent<engine::UiLabel>()) label->SetText("Unlock Feature");
    // Starts empty and is handed to the popup as descText. Wrapping is turned on because an
    // offer's text may be longer than the 760 units of one line.
    auto* desc =
        Label(world, engine::UiChild(world, content, "Desc", {0.5f, 1}, {760, 200}, {0, -120}), "", 44);
    desc->wrap = true;
    popup->descText = desc;
    SceneObject* claim = engine::UiChild(world, content, "Claim", {0.5f, 0.5f}, {560, 130}, {0, -80});
    engine::UiPlate(claim, Color::FromHex(0x43A047), 40, 5, kInk);
    Label(world, claim, "Unlock  (ad)", 48);
    popup->claimButton = claim->AddComponent<engine::UiButton>();
    return root;
}

// --- the on-screen log, for test builds ---

SceneObject* MakeConsoleRow(World& world, SceneObject* parent) {
    SceneObject* row = world.CreateObject(kConsoleRowTemplate, parent);
    row->AddComponent<engine::UiRect>();
    // Label adds its text as a stretched child, which is why the row needs a UiRect of its own
    // first.
    auto* label = Label(world, row, "", 26);
    label->hAlign = engine::HAlign::Left;
    return row;
}

SceneObject* MakeInGameConsole(World& world, SceneObject* parent) {
    SceneObject* root = world.CreateObject(kInGameConsoleTemplate, parent);
    // Screen canvases are drawn by sortOrder, so 900 puts the log over those with a lower number;
    // it is hit-tested before them as well.
    root->AddComponent<engine::UiCanvas>()->sortOrder = 900;
    SceneObject* view = engine::UiChild(world, root, "View", {0.5f, 0}, {1040, 480}, {0, 260});
    engine::UiPlate(view, Color::FromHex(0x000000, 0.7f), 12, 0, kInk);
    auto* scroll = view->AddComponent<Project::ConsoleScrollView>();
    SceneObject* content = world.CreateObject("Content", view);
    auto* rect = content->AddComponent<engine::UiRect>();
    // Pinned to the view's top edge from left to right, with the pivot at the top as well. The
    // width follows the view's 1040 units, and added height grows downwards from the top edge.
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->sizeDelta = {0, 0};
    scroll->content = rect;
    auto* console = root->AddComponent<Project::InGameConsole>();
    // The console is told where rows go, which template makes them and which view scrolls them.
    // The content object serves both as the rows' parent and as what the view scrolls, so the two
    // must stay the same object.
    console->ContentHolder = content;
    console->TextRowTemplate = kConsoleRowTemplate;
    console->scrollRect = scroll;
    return root;
}

const Project::StageFeatureCatalog& LoadStageFeatures() {
    const auto& catalog =
        engine::AssetStore::Load<Project::StageFeatureCatalog>(Project::StageFeatureCatalog::kAssetName);
    // Validate covers the whole catalog, so a mistake in a late stage is caught by the first load
    // at start-up.
    if (std::string problem = catalog.Validate(); !problem.empty())
        engine::AssetStore::Refuse(Project::StageFeatureCatalog::kAssetName, problem);
    return catalog;
}

}  // namespace

void AddStageFeatures(World& world, SceneObject* board, const std::string& stageName) {
    // A stage the catalog does not list has no features, which is no error: the board is left as
    // it was. A null board is passed over in the same way.
    const Project::StageFeatures* stage = LoadStageFeatures().Find(stageName);
    if (!stage || !board) return;
    // The address is kept because the features share this one offer from the store; they do not
    // get copies.
    const auto* offer = &engine::AssetStore::Load<KivExtras::PopupDataDisplay>(kFeatureOfferAsset);
    Project::FeaturePieces::BuildFeatures(world, board, stage->features, offer);
}

void RegisterBoosterContent() {
    // Read now, so a bad asset stops the start rather than the first stage.
    LoadStageFeatures();
    // Runs every row's own check now. The returned data is dropped, as the widgets ask for it
    // again when they are built.
    for (const BoosterLook& look : kBoosterLooks) LoadBoosterData(look);
    for (const char* sfx : {kSfxDrag, kSfxDrop, kSfxMerge, kSfxPurchase})
        engine::AssetStore::Load<KivCore::AudioData>(sfx);
    const auto& offer = engine::AssetStore::Load<KivExtras::PopupDataDisplay>(kFeatureOfferAsset);
    // The offer's data picks its popup by template name. Another name would lead past
    // MakeFeatureOfferPopup, so the mismatch is refused here with both names in the message.
    if (offer.PopupTemplate() != kFeatureOfferPopupTemplate)
        engine::AssetStore::Refuse(kFeatureOfferAsset, "popupTemplate must be '" +
                                                           std::string(kFeatureOfferPopupTemplate) +
                                                           "', not '" + offer.PopupTemplate() + "'");
    engine::Templates::Register(Project::FeaturePieces::kBreakableTemplate,
                                Project::FeaturePieces::MakeBreakable);
    // A factory takes a world and a parent. Builders that fit are registered directly, while this
    // one is wrapped to fix the call to those two arguments.
    engine::Templates::Register(
        Project::FeaturePieces::kMultiplierWallTemplate,
        [](World& w, SceneObject* p) { return Project::FeaturePieces::MakeMultiplierWall(w, p); });
    engine::Templates::Register(Project::FeaturePieces::kPortalTemplate, [](World& w, SceneObject* p) {
        return Project::FeaturePieces::MakePortal(w, p);
    });
    engine::Templates::Register(kMultiplyParticleTemplate, Project::FeaturePieces::MakeMultiplyParticle);
    engine::Templates::Register(kFeatureOfferPopupTemplate, MakeFeatureOfferPopup);

    // The order among these registrations is free, since each stores a factory and the names
    // inside it are looked up when an object is built.
    engine::Templates::Register(kConfettiTemplate, MakeConfetti);
    engine::Templates::Register(kCollectorSparkTemplate, MakeCollectorSpark);
    engine::Templates::Register(kParticleManagerTemplate, MakeParticleManager);
    engine::Templates::Register(kBoosterManagerTemplate, MakeBoosterManager);
    engine::Templates::Register(kGiftShooterTemplate, MakeGiftShooter);
    engine::Templates::Register(kShooterRewardControllerTemplate, MakeShooterRewardController);
    engine::Templates::Register(kConsoleRowTemplate, MakeConsoleRow);
    engine::Templates::Register(kInGameConsoleTemplate, MakeInGameConsole);
}

}  // namespace game
