/*
 * Assembles each board piece from scene objects, colliders, renderers and gameplay components, and
 * wires the references those components work through. Ball colours and the physics of balls and
 * pegs come from the BallCatalog asset, while the other looks are set here. In pegs and collectors
 * the collider stays on the root and the visible part hangs on child objects, so animating the
 * visuals leaves the contact shape in place. Each builder returns the root, which the caller then
 * positions.
 */
#include "gameplay/plinko/BoardPieces.h"

#include <algorithm>

#include "core/util/SpriteHelper.h"
#include "engine/assets/AssetStore.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "gameplay/damage/DamageNumber.h"
#include "gameplay/plinko/BallBase.h"
#include "gameplay/plinko/BallCatalog.h"
#include "gameplay/plinko/BallCollector.h"
#include "gameplay/plinko/FailSafe.h"
#include "gameplay/plinko/PoleController.h"

namespace Project {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

// One scale of draw orders shared by all pieces. The trail ranks just below the ball it follows,
// and labels and floating numbers rank above both.
constexpr int kDrawBoard = 0;
constexpr int kDrawPeg = 5;
constexpr int kDrawTrail = 9;
constexpr int kDrawBall = 10;
constexpr int kDrawLabel = 12;
constexpr int kDrawNumber = 20;

// A hidden peg waits this far below its place, out of the camera's sight:
// rising, each peg flies up into its place.
constexpr float kPegSinkDepth = 16.0f;

// Scales the colour channels and keeps alpha, so a darkened rim stays as opaque as its fill.
Color Darker(Color c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

// Returns the renderer so that a caller can keep it, as MakePeg does for the flash.
engine::ShapeRenderer* AddDisc(SceneObject* object, float radius, Color fill, Color outline,
                               float outlineWidth, int order) {
    auto* shape = object->AddComponent<engine::ShapeRenderer>();
    shape->SetCircle(radius).SetOutline(outlineWidth, outline);
    shape->SetColor(fill);
    shape->order = order;
    return shape;
}

}  // namespace

Color BoardPieces::BallColor(int look) {
    return engine::AssetStore::Load<BallCatalog>(BallCatalog::kAssetName).BallColor(look);
}

std::vector<Color> BoardPieces::CollectorColors() {
    // Both count and order matter to a choice by modulo: with these twelve entries a total of 14
    // lands on index 2, the third tint.
    return {
        Color::FromHex(0x78909C), Color::FromHex(0x42A5F5), Color::FromHex(0x26A69A),
        Color::FromHex(0x66BB6A), Color::FromHex(0xC0CA33), Color::FromHex(0xFDD835),
        Color::FromHex(0xFFB300), Color::FromHex(0xFB8C00), Color::FromHex(0xF4511E),
        Color::FromHex(0xE53935), Color::FromHex(0xD81B60), Color::FromHex(0x8E24AA),
    };
}

void BoardPieces::SetUpLayers(engine::World& world) {
    engine::Layers::SetName(kBallLayer, "Ball");
    engine::Layers::SetName(kBoardLayer, "Board");
    // Only the ball-to-ball pair is switched off here. It works through the layer number, so a
    // ball must carry kBallLayer to be covered.
    world.Get<engine::PhysicsSystem>().SetLayersCollide(kBallLayer, kBallLayer, false);
}

SceneObject* BoardPieces::MakeBall(engine::World& world, SceneObject* parent, int look) {
    SceneObject* root = world.CreateObject(BallTemplateName(look), parent);
    // Without this layer the ball would fall outside the rule set in SetUpLayers and could collide
    // with other balls.
    root->layer = kBallLayer;
    // Read without its check: the game checks the catalog once, when it starts.
    const auto& tuning = engine::AssetStore::Load<BallCatalog>(BallCatalog::kAssetName);
    const BallPhysics& physics = tuning.ballPhysics;
    Color fill = tuning.BallColor(look);
    auto* rb = root->AddComponent<engine::RigidBody>();
    rb->SetMass(physics.mass);
    rb->SetLinearDrag(physics.linearDrag);
    rb->SetAngularDrag(physics.angularDrag);
    // The same radius sizes the collider, the disc and the trail, and BoardLayout uses it for its
    // clearances. Changing it therefore also changes the board's width and which layouts Validate
    // accepts.
    auto* col = root->AddComponent<engine::CircleCollider>(kBallRadius);
    col->SetBounciness(physics.bounciness);
    col->SetFriction(physics.friction);
    auto* trail = root->AddComponent<engine::TrailRenderer>();
    trail->lifetime = 0.18f;
    // 1.4 radii is 0.182, narrower than the ball's 0.26 diameter, so the trail starts hidden
    // behind the disc.
    trail->startWidth = kBallRadius * 1.4f;
    trail->SetColor({fill.r, fill.g, fill.b, 0.45f});
    trail->order = kDrawTrail;
    // Brighter looks get a darker rim so every level reads on the dark board.
    AddDisc(root, kBallRadius, fill, Darker(fill, 0.45f), 0.035f, kDrawBall);
    auto* ball = root->AddComponent<BallBase>();
    // BallBase gets its body, collider and trail from here. PoleController, for one, skips its
    // nudge when rb is empty.
    ball->rb = rb;
    ball->col = col;
    ball->trail = trail;
    return root;
}

SceneObject* BoardPieces::MakePeg(engine::World& world, SceneObject* parent, float radius) {
    SceneObject* root = world.CreateObject(kPegTemplate, parent);
    root->layer = kBoardLayer;
    // The collider stays on the root, where the peg hears its contacts; only
    // the visible part rises, sinks and jolts.
    root->AddComponent<engine::CircleCollider>(radius)->SetBounciness(
        engine::AssetStore::Load<BallCatalog>(BallCatalog::kAssetName).pegPhysics.bounciness);
    // MainPos and BottomPos are fixed markers that PoleController reads as the ends of its travel.
    // MainPos keeps the root's own position.
    SceneObject* main = world.CreateObject("MainPos", root);
    SceneObject* bottom = world.CreateObject("BottomPos", root);
    bottom->GetTransform().SetLocalPosition({0, -kPegSinkDepth, 0});
    // Move carries the rise and sink, Punch below it the jolt. With separate objects the two
    // animations can overlap without overwriting each other's position.
    SceneObject* move = world.CreateObject("Move", root);
    SceneObject* punch = world.CreateObject("Punch", move);
    Color rest = Color::FromHex(kPegColor);
    auto* disc = AddDisc(punch, radius, rest, Color::FromHex(0x5C6BC0), 0.03f, kDrawPeg);
    auto* peg = root->AddComponent<PoleController>();
    // Must match the disc's starting colour: a flash fades back to normalColor, so a different
    // value would leave the peg recoloured after its first hit.
    peg->normalColor = rest;
    peg->CachedMat = disc;
    peg->punchRoot = punch;
    peg->movePos = move;
    peg->bottomPos = bottom;
    peg->mainPos = main;
    return root;
}

SceneObject* BoardPieces::MakeCollector(engine::World& world, SceneObject* parent, int multiplier,
                                        Vec2 size) {
    SceneObject* root = world.CreateObject(kCollectorTemplate, parent);
    root->layer = kBoardLayer;
    auto* sensor = root->AddComponent<engine::BoxCollider>(size);
    // As a trigger the slot senses a ball without bouncing it; the walls and dividers do the
    // physical holding.
    sensor->SetTrigger(true);
    // The root marks the top edge, so the box is shifted down by half its height: a height of 0.7
    // covers 0 to -0.7. Punch gets the same shift below, which keeps the drawn cup over the
    // sensor.
    sensor->SetOffset({0, -size.y / 2});
    SceneObject* punch = world.CreateObject("Punch", root);
    punch->GetTransform().SetLocalPosition({0, -size.y / 2, 0});
    auto* body = punch->AddComponent<engine::ShapeRenderer>();
    body->SetRoundedBox({size.x * kCollectorBodyWidth, size.y}, 0.08f)
        .SetOutline(0.03f, Color::FromHex(0x1A1A2E));
    body->order = kDrawBoard;
    SceneObject* labelObject = world.CreateObject("Label", punch);
    auto* label = labelObject->AddComponent<engine::TextRenderer>();
    // Scales with the slot up to a cap: a width of 0.8 gives 0.336, while 0.9 would give 0.378 and
    // is held at 0.34.
    label->fontSize = std::min(0.34f, size.x * 0.42f);
    // A multiplier of two digits or more shrinks to stay clear of the cup's sides.
    label->maxWidth = size.x * kCollectorBodyWidth - 2 * kCollectorLabelMargin;
    label->SetColor(Color::White());
    label->outlineColor = Color::FromHex(0x1A1A2E);
    label->order = kDrawLabel;
    auto* collector = root->AddComponent<BallCollector>();
    collector->rend = body;
    collector->colorList = CollectorColors();
    // The multiplier is stored for the collector and also written to the label below, so the two
    // agree from the start.
    collector->multiplier = multiplier;
    collector->multiplyText = label;
    collector->punchRoot = punch;
    label->SetText("X" + std::to_string(multiplier));
    return root;
}

SceneObject* BoardPieces::MakeWall(engine::World& world, SceneObject* parent, Vec2 size) {
    SceneObject* root = world.CreateObject(kSideWallTemplate, parent);
    root->layer = kBoardLayer;
    // A fixed bounciness, unlike the pegs, whose value comes from the catalog.
    root->AddComponent<engine::BoxCollider>(size)->SetBounciness(0.3f);
    auto* shape = root->AddComponent<engine::ShapeRenderer>();
    // The corner radius follows the shorter side, since this builder also makes the dividers: 0.08
    // for a wall 0.2 thick, 0.024 for a divider 0.06 thick.
    shape->SetRoundedBox(size, std::min(size.x, size.y) * 0.4f).SetOutline(0.02f, Color::FromHex(0x9FA8DA));
    shape->SetColor(Color::FromHex(0x3949AB));
    shape->order = kDrawPeg;
    return root;
}

SceneObject* BoardPieces::MakeFailSafe(engine::World& world, SceneObject* parent, Vec2 size) {
    SceneObject* root = world.CreateObject(kFailSafeTemplate, parent);
    root->layer = kBoardLayer;
    // A trigger with no renderer: nothing is drawn, and balls pass into it rather than land on it.
    root->AddComponent<engine::BoxCollider>(size)->SetTrigger(true);
    root->AddComponent<FailSafe>();
    return root;
}

SceneObject* BoardPieces::MakeCoinNumber(engine::World& world, SceneObject* parent, float fontSize,
                                         Color color) {
    SceneObject* root = world.CreateObject("CoinNumber", parent);
    auto* text = root->AddComponent<engine::TextRenderer>();
    text->fontSize = fontSize;
    text->SetColor(color);
    text->outlineColor = Color::FromHex(0x1A1A2E);
    text->order = kDrawNumber;
    auto* number = root->AddComponent<DamageNumber>();
    number->text = text;
    // The number itself comes from DamageNumber; the plus sign and the coin sprite are the fixed
    // texts on either side of it.
    number->enableLeftText = true;
    number->leftText = "+";
    number->enableRightText = true;
    number->rightText = KivCore::SpriteHelper::GetSpriteText("coin");
    return root;
}

SceneObject* BoardPieces::MakeNoticeNumber(engine::World& world, SceneObject* parent, Color color) {
    SceneObject* root = world.CreateObject("NoticeNumber", parent);
    auto* text = root->AddComponent<engine::TextRenderer>();
    text->fontSize = 0.32f;
    text->SetColor(color);
    text->outlineColor = Color::FromHex(0x1A1A2E);
    text->order = kDrawNumber;
    auto* number = root->AddComponent<DamageNumber>();
    number->text = text;
    // Switches the amount off so that the text stands alone. It also gets its own lifetime, where
    // the coin number keeps the component's default.
    number->enableNumber = false;
    number->lifetime = 1.2f;
    return root;
}

}  // namespace Project
