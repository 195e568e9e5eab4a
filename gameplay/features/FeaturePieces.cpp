/*
 * Builds the board's special items from code and turns authored specs into placed, configured
 * features. Each Make function creates an object with its collider and feature component, then
 * hangs a working face and a locked face under a shared root that the feature later scales and
 * switches. BuildFeatures drops specs that Check refuses, builds the rest, clears pegs around them
 * and fills in the authored values before the creation hooks run. The catalog looks up a stage's
 * specs by name and reports the first bad one through the same Check.
 */
#include "gameplay/features/FeaturePieces.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "gameplay/effects/PooledEffect.h"
#include "gameplay/features/PlinkoFeature_Breakable.h"
#include "gameplay/features/PlinkoFeature_MultiplierWall.h"
#include "gameplay/features/PlinkoFeature_Portal.h"
#include "gameplay/plinko/BoardPieces.h"
#include "gameplay/plinko/PoleController.h"

namespace Project {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using engine::World;

constexpr int kDrawFeature = 4;
// Labels use a higher order than the shapes at 4, which keeps numbers and tags apart from the
// plates they sit on.
constexpr int kDrawFeatureText = 12;
constexpr Color kInk = Color::FromHex(0x1A1A2E);
constexpr Color kLocked = Color::FromHex(0x546E7A);

// Sets colour, outline and order but no geometry: the caller must still choose a box or circle on
// the returned renderer, and may replace the outline there.
engine::ShapeRenderer* Shape(SceneObject* o, Color fill, int order = kDrawFeature) {
    auto* shape = o->AddComponent<engine::ShapeRenderer>();
    shape->SetColor(fill);
    shape->SetOutline(0.035f, kInk);
    shape->order = order;
    return shape;
}

engine::TextRenderer* Text(World& world, SceneObject* parent, const std::string& text, float size,
                           Color color) {
    SceneObject* o = world.CreateObject("Text", parent);
    // Set slightly off the parent's plane in z, so text and shape do not share one depth.
    o->GetTransform().SetLocalPosition({0, 0, -0.01f});
    auto* label = o->AddComponent<engine::TextRenderer>();
    label->SetText(text);
    label->fontSize = size;
    label->SetColor(color);
    label->outlineColor = kInk;
    label->order = kDrawFeatureText;
    return label;
}

// The locked face's tap target: a small world-space badge, 100 canvas units
// to a world unit.
engine::UiButton* UnlockBadge(World& world, SceneObject* parent, Vec3 at) {
    SceneObject* badge = world.CreateObject("Unlock", parent);
    badge->GetTransform().SetLocalPosition(at);
    // At 0.01 world units per canvas unit this is 0.74 by 0.36 in the world, about the size of a
    // breakable block (0.7 by 0.42).
    badge->AddComponent<engine::UiRect>()->sizeDelta = {74, 36};
    auto* canvas = badge->AddComponent<engine::UiCanvas>();
    canvas->mode = engine::UiCanvas::Mode::World;
    canvas->worldUnitsPerUnit = 0.01f;
    canvas->order = 15;
    auto* plate = badge->AddComponent<engine::UiImage>();
    plate->SetColor(Color::FromHex(0x43A047));
    plate->cornerRadius = 12;
    plate->outlineWidth = 3;
    plate->outlineColor = kInk;
    SceneObject* text = world.CreateObject("Text", badge);
    text->AddComponent<engine::UiRect>()->Stretch();
    auto* label = text->AddComponent<engine::UiLabel>();
    label->SetText("AD");
    label->fontSize = 24;
    label->bold = true;
    label->outlineColor = kInk;
    return badge->AddComponent<engine::UiButton>();
}

// Root (scaled with the board), working face and locked face of a feature.
struct Faces {
    SceneObject* root;
    SceneObject* main;
    SceneObject* purchase;
};

// Wires the feature's face references while creating them, so SetFeatureStatus and ScaleRoot have
// their targets. The badge sits under the locked face and therefore goes away with it on unlock.
// The collider belongs to the feature object, outside this root, so scaling the root leaves it
// alone.
Faces MakeFaces(World& world, SceneObject* feature, PlinkoFeatureBase& base, Vec3 badgeAt) {
    Faces faces{world.CreateObject("Root", feature), nullptr, nullptr};
    faces.main = world.CreateObject("Main", faces.root);
    faces.purchase = world.CreateObject("Locked", faces.root);
    base.root = faces.root;
    base.mainRoot = faces.main;
    base.purchaseRoot = faces.purchase;
    base.unlockButton = UnlockBadge(world, faces.purchase, badgeAt);
    return faces;
}

// Works in the board's local space, the same space as the specs, so the board's own placement does
// not matter. Pegs are switched off, not destroyed, and z is ignored. With a feature at (1, 0) and
// radius 0.3, a peg at (1.2, 0.1) is about 0.22 away and goes; a peg exactly at the radius stays,
// and radius 0 clears none.
void ClearPegs(SceneObject* board, Vec2 at, float radius) {
    for (PoleController* peg : board->GetComponentsInChildren<PoleController>()) {
        Vec3 local = board->GetTransform().InverseTransformPoint(peg->GetTransform().Position());
        float dx = local.x - at.x, dy = local.y - at.y;
        if (std::sqrt(dx * dx + dy * dy) < radius) peg->Owner().SetActive(false);
    }
}

}  // namespace

SceneObject* FeaturePieces::MakeBreakable(World& world, SceneObject* parent) {
    const Vec2 size{0.7f, 0.42f};
    SceneObject* object = world.CreateObject(kBreakableTemplate, parent);
    object->layer = BoardPieces::kBoardLayer;
    // A solid collider, so balls bounce off and hits arrive through OnCollisionEntered; the wall
    // and the portal use triggers instead.
    object->AddComponent<engine::BoxCollider>(size)->SetBounciness(0.3f);
    auto* block = object->AddComponent<PlinkoFeature_Breakable>();
    Faces faces = MakeFaces(world, object, *block, {0, 0, -0.02f});

    // The block is its debris: four pieces that fall apart when it breaks.
    SceneObject* parts = world.CreateObject("Parts", faces.main);
    const Color tint = Color::FromHex(0xFF8A3D);
    for (int i = 0; i < 4; ++i) {
        SceneObject* piece = world.CreateObject("Piece", parts);
        piece->layer = BoardPieces::kBallLayer;  // falls past the balls
        // Places the pieces as a two by two grid: for the 0.7 by 0.42 block the centres lie at x =
        // -0.175 or 0.175 and y = 0.105 or -0.105, so the quarters together cover the whole block.
        piece->GetTransform().SetLocalPosition(
            {(i % 2 == 0 ? -0.25f : 0.25f) * size.x, (i < 2 ? 0.25f : -0.25f) * size.y, 0});
        // Kinematic holds the piece in place while the block is whole; ReleaseDebris switches it
        // to Dynamic, and the gravity scale set here matters from then on.
        auto* body = piece->AddComponent<engine::RigidBody>(engine::BodyType::Kinematic);
        body->SetGravityScale(1.5f);
        // The collider is 0.33 by 0.19 against a drawn 0.35 by 0.21, which leaves a gap between
        // neighbours so they do not start out touching when released.
        auto* collider =
            piece->AddComponent<engine::BoxCollider>(Vec2{size.x / 2 - 0.02f, size.y / 2 - 0.02f});
        // Off until release, so balls meet the block's single outer box and not four inner ones.
        collider->SetEnabled(false);
        Shape(piece, tint)->SetRoundedBox({size.x / 2, size.y / 2}, 0.04f);
    }
    block->partParent = parts;
    // The "0" is a placeholder; ShowHealth writes the real number during Build.
    block->healthText = Text(world, faces.main, "0", 0.26f, Color::White());

    Shape(faces.purchase, kLocked)->SetRoundedBox(size, 0.06f);

    // A child of the block itself, not of a face, so neither the lock state nor the board scaling
    // touches it. It stays inactive until CheckDeath shows it and moves it out of the block.
    SceneObject* clean = world.CreateObject("Clean", object);
    auto* ghost = clean->AddComponent<engine::ShapeRenderer>();
    ghost->SetRoundedBox(size, 0.06f).SetOutline(0.03f, Color::FromHex(0xFF8A3D, 0.45f));
    ghost->filled = false;
    ghost->order = kDrawFeature;
    clean->SetActive(false);
    block->cleanRoot = clean;
    return object;
}

// The collider is a trigger, so balls pass into the wall and are reported through
// OnTriggerEntered. Collider and both faces share one size and must stay equal for the drawn bar
// to match the area that reacts.
SceneObject* FeaturePieces::MakeMultiplierWall(World& world, SceneObject* parent, float width) {
    const Vec2 size{width, 0.14f};
    SceneObject* object = world.CreateObject(kMultiplierWallTemplate, parent);
    object->layer = BoardPieces::kBoardLayer;
    object->AddComponent<engine::BoxCollider>(size)->SetTrigger(true);
    auto* wall = object->AddComponent<PlinkoFeature_MultiplierWall>();
    Faces faces = MakeFaces(world, object, *wall, {0, 0, -0.02f});
    Shape(faces.main, Color::FromHex(0x26C6DA, 0.75f))->SetRoundedBox(size, 0.06f);
    SceneObject* tag = world.CreateObject("Tag", faces.main);
    tag->GetTransform().SetLocalPosition({0, 0.2f, 0});
    // Shown until the wall's Build writes the actual multiplier.
    wall->multiplyText = Text(world, tag, "X2", 0.28f, Color::FromHex(0xB2EBF2));
    Shape(faces.purchase, Color::FromHex(0x546E7A, 0.75f))->SetRoundedBox(size, 0.06f);
    return object;
}

// exitOffset is measured from the entry, because the exit ring is a child of the portal. The
// object's one collider lies at the entry; the exit is a mere position with a ring.
SceneObject* FeaturePieces::MakePortal(World& world, SceneObject* parent, Vec2 exitOffset) {
    SceneObject* object = world.CreateObject(kPortalTemplate, parent);
    object->layer = BoardPieces::kBoardLayer;
    object->AddComponent<engine::CircleCollider>(0.2f)->SetTrigger(true);
    auto* portal = object->AddComponent<PlinkoFeature_Portal>();
    Faces faces = MakeFaces(world, object, *portal, {0, 0, -0.02f});
    auto ring = [&](SceneObject* under, const char* name, Vec3 at, Color color) {
        SceneObject* o = world.CreateObject(name, under);
        o->GetTransform().SetLocalPosition(at);
        auto* disc = Shape(o, Color::FromHex(0x0D1020, 0.85f));
        // Replaces the thin ink outline set by Shape with a thick coloured one, which makes the
        // dark disc read as a ring.
        disc->SetCircle(0.22f).SetOutline(0.07f, color);
        return o;
    };
    portal->entryPortal = ring(faces.main, "Entry", {0, 0, 0}, Color::FromHex(0xB388FF));
    portal->exitPortal = ring(faces.main, "Exit", {exitOffset.x, exitOffset.y, 0}, Color::FromHex(0xFFB74D));
    // The locked face shows the entry alone, so the exit appears once the portal is unlocked.
    ring(faces.purchase, "LockedEntry", {0, 0, 0}, kLocked);
    return object;
}

SceneObject* FeaturePieces::MakeMultiplyParticle(World& world, SceneObject* parent) {
    SceneObject* root = world.CreateObject("MultiplyParticle", parent);
    auto* ring = root->AddComponent<engine::ShapeRenderer>();
    ring->SetCircle(0.12f).SetOutline(0.04f, Color::FromHex(0x80DEEA));
    ring->filled = false;
    ring->order = kDrawFeatureText;
    root->AddComponent<PooledEffect>(2.2f, 0.2f);
    return root;
}

// Common rules frame the rules of each kind, and the first failure is returned. The negated
// comparisons on width and clearRadius also refuse NaN, which a plain "width <= 0" would let
// through. A portal has no rules of its own, and a clearRadius of 0 is allowed.
std::string FeaturePieces::Check(const FeatureSpec& spec) {
    if (spec.uniqueID.empty()) return "uniqueID is empty";
    if (spec.kind == "Breakable") {
        if (spec.health <= 0) return "health must be above 0";
        if (spec.rewardMoney < 0) return "rewardMoney must not be negative";
    } else if (spec.kind == "MultiplierWall") {
        if (!(spec.width > 0)) return "width must be above 0";
    } else if (spec.kind != "Portal") {
        return "kind '" + spec.kind + "' is not Breakable, MultiplierWall or Portal";
    }
    if (!(spec.clearRadius >= 0)) return "clearRadius must not be negative";
    return {};
}

// The result can be shorter than the input, since refused specs are skipped silently, so its
// indexes need not match those of the specs. A null board gives an empty list.
std::vector<PlinkoFeatureBase*> FeaturePieces::BuildFeatures(World& world, SceneObject* board,
                                                             const std::vector<FeatureSpec>& features,
                                                             const KivExtras::PopupDataDisplay* offer) {
    std::vector<PlinkoFeatureBase*> built;
    if (!board) return built;
    // A feature takes its save key from its id and place when it is created,
    // so both are set before any hook runs.
    world.BeginConstruction();
    for (const FeatureSpec& spec : features) {
        if (!Check(spec).empty()) continue;
        SceneObject* object = nullptr;
        if (spec.kind == "Breakable") {
            object = MakeBreakable(world, board);
            auto* block = object->GetComponent<PlinkoFeature_Breakable>();
            block->health = spec.health;
            block->rewardMoney = spec.rewardMoney;
        } else if (spec.kind == "MultiplierWall") {
            object = MakeMultiplierWall(world, board, spec.width);
            object->GetComponent<PlinkoFeature_MultiplierWall>()->multiplier = spec.multiplier;
        } else {
            // The spec gives the exit in board units while MakePortal wants it relative to the
            // entry: entry (1, 2) and exit (3, -1) give the offset (2, -3).
            object = MakePortal(world, board, {spec.exitX - spec.x, spec.exitY - spec.y});
            ClearPegs(board, {spec.exitX, spec.exitY}, spec.clearRadius);
        }
        ClearPegs(board, {spec.x, spec.y}, spec.clearRadius);
        object->GetTransform().SetLocalPosition({spec.x, spec.y, 0});
        // Looked up by base class, so the fields shared by all three kinds are filled in one
        // place.
        auto* feature = object->GetComponent<PlinkoFeatureBase>();
        feature->uniqueID = spec.uniqueID;
        feature->unlockedByDefault = spec.unlockedByDefault;
        feature->desc = spec.desc;
        feature->offerDisplay = offer;
        built.push_back(feature);
    }
    // Closes the construction opened above; any new early return inside the loop would have to
    // close it too.
    world.EndConstruction();
    return built;
}

// With duplicate names the first entry wins. The pointer leads into the stages vector, so it holds
// only while that vector is left unchanged.
const StageFeatures* StageFeatureCatalog::Find(const std::string& stage) const {
    for (const StageFeatures& entry : stages)
        if (entry.stage == stage) return &entry;
    return nullptr;
}

// Names the place of the first problem, for example "stages[1].features[0]: uniqueID is empty". An
// empty feature list is accepted.
std::string StageFeatureCatalog::Validate() const {
    for (size_t i = 0; i < stages.size(); ++i) {
        std::string at = "stages[" + std::to_string(i) + "]";
        if (stages[i].stage.empty()) return at + ".stage is empty";
        for (size_t k = 0; k < stages[i].features.size(); ++k)
            if (std::string problem = FeaturePieces::Check(stages[i].features[k]); !problem.empty())
                return at + ".features[" + std::to_string(k) + "]: " + problem;
    }
    return {};
}

}  // namespace Project
