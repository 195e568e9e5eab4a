/*
 * Builds the shooters, slots, slot grid and shot flash from code and registers the shooter and
 * flash templates and the shooter icons. RegisterTemplates stores functions that call MakeShooter
 * and MakeShootParticle when a template is used, while MakeGrid calls MakeSlot directly. The Make
 * functions create the child objects and then hand them to the component that drives them, so
 * ShooterBase and ShooterSlot depend on the references and parent links set here. SetUpLayers
 * prepares the physics layers that these objects are put on.
 */
#include "gameplay/shooters/ShooterPieces.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Icons.h"
#include "engine/render/Painter.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "gameplay/drag/ShooterComp_Draggable.h"
#include "gameplay/effects/PooledEffect.h"
#include "gameplay/plinko/BoardPieces.h"
#include "gameplay/shooters/ShooterBase.h"
#include "gameplay/shooters/ShooterLevelLabel.h"
#include "gameplay/shooters/ShooterSlot.h"
#include "gameplay/shooters/ShooterSpawner.h"
#include "gameplay/shooters/TurretAnimator.h"

namespace Project {

using engine::Color;
using engine::SceneObject;
using engine::ShapeRenderer;
using engine::Vec2;
using engine::Vec3;

namespace {

const Color kOutline = Color::FromHex(0x101326);

// Gives a part the shared sorting layer and outline; the caller still has to choose the geometry.
// Within a turret the orders run from barrel 1 through base 2 and dome 3 to the label's 4, so each
// part covers the one before.
ShapeRenderer* AddShape(SceneObject* o, int order, Color fill) {
    auto* r = o->AddComponent<ShapeRenderer>();
    r->sortingLayer = ShooterPieces::kSortingLayer;
    r->order = order;
    r->SetColor(fill);
    r->SetOutline(0.04f, kOutline);
    return r;
}

// A world canvas of size (w, h) canvas units, 100 to a world unit, that the
// pointer passes through.
engine::UiCanvas* AddWorldCanvas(SceneObject* o, Vec2 size) {
    o->AddComponent<engine::UiRect>()->sizeDelta = size;
    auto* canvas = o->AddComponent<engine::UiCanvas>();
    canvas->mode = engine::UiCanvas::Mode::World;
    // At this scale the 70 by 12 empower bar measures 0.7 by 0.12 world units.
    canvas->worldUnitsPerUnit = 0.01f;
    canvas->sortingLayer = ShooterPieces::kSortingLayer;
    canvas->order = 20;
    return canvas;
}

}  // namespace

Color ShooterPieces::ShooterColor(int look) {
    static const Color kColors[kShooterLooks] = {
        Color::FromHex(0x29B6F6), Color::FromHex(0x66BB6A), Color::FromHex(0xFFCA28),
        Color::FromHex(0xFF7043), Color::FromHex(0xEC407A), Color::FromHex(0xAB47BC),
        Color::FromHex(0xEF5350), Color::FromHex(0x5C6BC0), Color::FromHex(0x26C6DA),
        Color::FromHex(0xF5F5F5),
    };
    // A look below 0 gets the first colour and one past the end the last, so an odd number cannot
    // read outside the table. A new look needs its own entry here.
    return kColors[std::clamp(look, 0, kShooterLooks - 1)];
}

void ShooterPieces::SetUpLayers(engine::World& world) {
    engine::Layers::SetName(kShooterLayer, "Shooter");
    engine::Layers::SetName(kSlotLayer, "Slot");
    auto& physics = world.Get<engine::PhysicsSystem>();
    // The loop also covers the two layers themselves, so shooters and slots collide with nothing,
    // not even each other. Dragging does not need collisions: it looks for slots through its cast
    // mask.
    for (int layer = 0; layer < engine::kLayerCount; ++layer) {
        physics.SetLayersCollide(kShooterLayer, layer, false);
        physics.SetLayersCollide(kSlotLayer, layer, false);
    }
}

SceneObject* ShooterPieces::MakeShooter(engine::World& world, SceneObject* parent, int look,
                                        int barrelCount) {
    // Zero or a negative count becomes one barrel. This comes before the name is made, so the
    // object is named for the barrels it really has.
    barrelCount = std::max(1, barrelCount);
    SceneObject* root = world.CreateObject(ShooterTemplateName(look, barrelCount), parent);
    root->layer = kShooterLayer;
    auto* shooter = root->AddComponent<ShooterBase>();
    // A kinematic body is moved by code and not by forces or gravity, which suits a turret that is
    // dragged and snapped into place.
    root->AddComponent<engine::RigidBody>(engine::BodyType::Kinematic);
    root->AddComponent<engine::CircleCollider>(kShooterRadius)->SetTrigger(true);
    auto* drag = root->AddComponent<ShooterComp_Draggable>();
    drag->yOffset = kDragLift;
    // The drag looks for the slot layer alone, so MakeSlot must put its root on that layer for a
    // shooter to find it.
    drag->castMask = engine::LayerBit(kSlotLayer);
    auto* anim = root->AddComponent<TurretAnimator>();

    Color fill = ShooterColor(look);
    // The body turned half round: its up direction points down into the board.
    SceneObject* body = world.CreateObject("Body", root);
    body->GetTransform().SetLocalEulerAngles({0, 0, 180});
    SceneObject* barrels = world.CreateObject("Barrels", body);
    float spread = barrelCount > 1 ? 0.22f : 0;
    for (int i = 0; i < barrelCount; ++i) {
        // Spreads the barrels evenly from -0.22 to 0.22: two stand at the ends, three at -0.22, 0
        // and 0.22. A single barrel stays at 0, which also avoids dividing by zero.
        float x = barrelCount > 1 ? -spread + 2 * spread * static_cast<float>(i) / (barrelCount - 1) : 0;
        SceneObject* barrel = world.CreateObject("Barrel", barrels);
        barrel->GetTransform().SetLocalPosition({x, 0.3f, 0});
        AddShape(barrel, 1, fill * Color(0.75f, 0.75f, 0.75f, 1))->SetRoundedBox({0.16f, 0.42f}, 0.05f);
        SceneObject* point = world.CreateObject("ShootPoint", barrel);
        // The offsets add up along the body's up direction: 0.3 for the barrel and 0.24 for the
        // point put the muzzle 0.54 from the centre, which is downwards because the body is
        // turned.
        point->GetTransform().SetLocalPosition({0, 0.24f, 0});
        // ShooterBase fires one ball from each point, so a second barrel doubles the balls of a
        // volley and also fills the empower charge twice as fast.
        shooter->shootPoints.emplace_back(point);
        anim->tinted.emplace_back(barrel->GetComponent<ShapeRenderer>());
    }
    SceneObject* base = world.CreateObject("Base", body);
    auto* baseShape = AddShape(base, 2, fill);
    baseShape->SetRoundedBox({0.78f, 0.62f}, 0.16f);
    SceneObject* dome = world.CreateObject("Dome", body);
    auto* domeShape = AddShape(dome, 3, fill * Color(1.15f, 1.15f, 1.15f, 1));
    domeShape->SetCircle(0.24f);
    anim->tinted.emplace_back(baseShape);
    anim->tinted.emplace_back(domeShape);

    // The label hangs on the root and not on the body, whose half turn would put the text upside
    // down.
    SceneObject* label = world.CreateObject("Level", root);
    auto* text = label->AddComponent<engine::TextRenderer>();
    text->sortingLayer = kSortingLayer;
    text->order = 4;
    text->fontSize = 0.3f;
    text->outlineColor = kOutline;
    text->SetColor(Color::White());
    // ShooterBase finds this component when it collects its parts in Build and has it write the
    // level; until then the text is not set.
    label->AddComponent<ShooterLevelLabel>()->text = text;

    // The empower charge: a thin bar under the turret, shown while it fires.
    SceneObject* fillRoot = world.CreateObject("EmpowerBar", root);
    fillRoot->GetTransform().SetLocalPosition({0, 0.44f, 0});
    AddWorldCanvas(fillRoot, {70, 12});
    auto* back = fillRoot->AddComponent<engine::UiImage>();
    // Neither image of the bar takes the pointer, so a press on it is not caught before it reaches
    // the turret.
    back->raycastTarget = false;
    back->SetColor(Color::FromHex(0x101326, 0.8f));
    back->cornerRadius = 5;
    SceneObject* fillObject = world.CreateObject("Fill", fillRoot);
    fillObject->AddComponent<engine::UiRect>()->Stretch(2, 2, 2, 2);
    auto* fillImage = fillObject->AddComponent<engine::UiImage>();
    fillImage->raycastTarget = false;
    fillImage->SetColor(Color::FromHex(0xFFEB3B));
    fillImage->fillMethod = engine::FillMethod::Horizontal;
    fillImage->cornerRadius = 4;
    // Starts empty, as a new shooter has shot no balls; ShooterBase then moves the amount between
    // 0 and 1.
    fillImage->SetFillAmount(0);

    shooter->anim = anim;
    shooter->meshRenderer = baseShape;
    shooter->barrels = barrels;
    shooter->body = body;
    // SetCanShoot shows and hides the parent of this image, so the fill must stay a direct child
    // of the bar's root. With another object between them the background would stay visible.
    shooter->loadingFillImage = fillImage;
    return root;
}

// Both kinds of slot get the same parts; the active flag changes only the name and the frame
// colours here. Whether a slot lets its shooter fire is read from ShooterSlot's IsActiveSlot.
SceneObject* ShooterPieces::MakeSlot(engine::World& world, SceneObject* parent, bool active, bool locked,
                                     int price, bool reward) {
    SceneObject* root = world.CreateObject(active ? kActiveSlotTemplate : kInventorySlotTemplate, parent);
    root->layer = kSlotLayer;
    auto* slot = root->AddComponent<ShooterSlot>();
    root->AddComponent<engine::BoxCollider>(Vec2{kSlotSize, kSlotSize})->SetTrigger(true);
    auto* frame = root->AddComponent<ShapeRenderer>();
    frame->sortingLayer = kSortingLayer;
    // Behind the turret parts, whose orders start at 1, so a placed shooter is drawn over its
    // slot.
    frame->order = -2;
    frame->SetRoundedBox({kSlotSize - 0.06f, kSlotSize - 0.06f}, 0.14f);
    frame->SetColor(active ? Color::FromHex(0x2E3A6E) : Color::FromHex(0x262B4A));
    frame->SetOutline(0.05f, active ? Color::FromHex(0x7C8CFF) : Color::FromHex(0x4A5080));
    SceneObject* snap = world.CreateObject("Snap", root);

    // The lock is made for an unlocked slot too and only switched off at the end, so the slot's
    // references to it are set in both cases.
    SceneObject* lock = world.CreateObject("Lock", root);
    AddWorldCanvas(lock, {94, 94});
    auto* cover = lock->AddComponent<engine::UiImage>();
    cover->SetColor(Color::FromHex(0x0D1020, 0.88f));
    cover->cornerRadius = 14;
    auto* button = lock->AddComponent<engine::UiButton>();
    SceneObject* padlock = world.CreateObject("Padlock", lock);
    padlock->AddComponent<engine::UiRect>()->Place({0.5f, 0.68f}, {30, 30});
    auto* padlockImage = padlock->AddComponent<engine::UiImage>();
    // The padlock lets the pointer through to the cover below it, so a press on the picture still
    // reaches the unlock button.
    padlockImage->raycastTarget = false;
    padlockImage->SetColor(Color::FromHex(0xB0BEC5));
    padlockImage->cornerRadius = 6;
    SceneObject* priceObject = world.CreateObject("Price", lock);
    priceObject->AddComponent<engine::UiRect>()->Place({0.5f, 0.28f}, {90, 30});
    auto* priceLabel = priceObject->AddComponent<engine::UiLabel>();
    priceLabel->fontSize = 22;
    priceLabel->bold = true;
    priceLabel->SetColor(Color::FromHex(0xFFE082));

    slot->snapRoot = snap;
    slot->lockRoot = lock;
    slot->isLockedByDefault = locked;
    slot->requiredCoinToUnlock = price;
    slot->requiredCoinText = priceLabel;
    slot->unlockButton = button;
    slot->isRewardSlot = reward;
    // Comes after the whole lock is built and wired; the starting state then matches
    // isLockedByDefault.
    lock->SetActive(locked);
    return root;
}

ShooterSpawner* ShooterPieces::MakeGrid(engine::World& world, SceneObject* parent,
                                        const ShooterGridLayout& layout) {
    // The spawner publishes its rows when it wakes, so it wakes after they exist.
    world.BeginConstruction();
    SceneObject* root = world.CreateObject("Shooter Grid", parent);
    auto* spawner = root->AddComponent<ShooterSpawner>();
    auto row = [&](const std::vector<SlotSpec>& specs, float y, bool active,
                   std::vector<engine::Ref<ShooterSlot>>& into) {
        // Centres the row on the grid: four slots with a spacing of 1 stand at -1.5, -0.5, 0.5 and
        // 1.5. For an empty row the value is not used, as the loop does not run.
        float x0 = -layout.spacing * static_cast<float>(specs.size() - 1) / 2;
        for (size_t i = 0; i < specs.size(); ++i) {
            const SlotSpec& spec = specs[i];
            SceneObject* slot = MakeSlot(world, root, active, spec.locked, spec.price, spec.reward);
            slot->GetTransform().SetLocalPosition({x0 + layout.spacing * static_cast<float>(i), y, 0});
            // Slots are added from left to right, so a slot's place in the spawner's list matches
            // its place in the layout.
            into.emplace_back(slot->GetComponent<ShooterSlot>());
        }
    };
    row(layout.inventory, layout.inventoryY, false, spawner->inventorySlotList);
    row(layout.active, layout.activeY, true, spawner->activeSlotList);
    world.EndConstruction();
    return spawner;
}

SceneObject* ShooterPieces::MakeShootParticle(engine::World& world, SceneObject* parent) {
    SceneObject* root = world.CreateObject(kShootParticleTemplate, parent);
    auto* flash = AddShape(root, 6, Color::FromHex(0xFFF59D, 0.9f));
    flash->SetCircle(0.14f);
    // Takes back the outline that AddShape gives each shape, leaving a plain flash.
    flash->outlineWidth = 0;
    root->AddComponent<PooledEffect>(1.8f, 0.2f);
    return root;
}

void ShooterPieces::RegisterTemplates() {
    // The flash template is registered last, so finding it means that the whole set is there and a
    // second call can stop. Anything added to this function must come before that last
    // registration.
    if (engine::Templates::Has(kShootParticleTemplate)) return;
    for (int look = 0; look < kShooterLooks; ++look) {
        for (int barrels : {1, 2}) {
            engine::Templates::Register(ShooterTemplateName(look, barrels),
                                        [look, barrels](engine::World& world, SceneObject* parent) {
                                            return MakeShooter(world, parent, look, barrels);
                                        });
        }
    }
    for (int look = 0; look < kShooterLooks; ++look) {
        Color color = ShooterColor(look);
        engine::Icons::Register(
            SpriteName(look), [color](engine::Painter& painter, engine::Rect r, Color tint) {
                Vec2 c = r.Center();
                // Every length is a share of the shorter side, so the picture keeps its shape in
                // any rectangle: in one of 100 by 60, u is 60 and the base 48 wide.
                float u = std::min(r.width, r.height);
                // The barrel is painted first, so the base covers the end that reaches into it,
                // and the dome comes last on top. The shades match those of the turret in
                // MakeShooter, further multiplied by the caller's tint.
                painter.FillRoundedRect({c.x - u * 0.09f, c.y - u * 0.48f, u * 0.18f, u * 0.45f}, u * 0.05f,
                                        color * tint * Color(0.75f, 0.75f, 0.75f, 1));
                painter.FillRoundedRect({c.x - u * 0.4f, c.y - u * 0.2f, u * 0.8f, u * 0.62f}, u * 0.16f,
                                        color * tint);
                painter.FillCircle({c.x, c.y + u * 0.1f}, u * 0.24f,
                                   color * tint * Color(1.15f, 1.15f, 1.15f, 1));
            });
    }
    engine::Templates::Register(kShootParticleTemplate, [](engine::World& world, SceneObject* parent) {
        return MakeShootParticle(world, parent);
    });
}

}  // namespace Project
