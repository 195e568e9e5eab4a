/*
 * Lays out a canvas tree, draws it and converts points between canvas, world and screen. Walk
 * starts from RootRect and goes down the active children, deriving each node's rectangle, scale,
 * tint and input flags from its parent's node; Draw visits those nodes and hands each enabled
 * graphic its screen rectangle. NodeOf repeats the same derivation for a single object. Screen
 * mode needs only a scale factor, while World mode also uses the canvas transform and the event
 * camera.
 */
#include "engine/ui/UiCanvas.h"

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSelectable.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

// Lays one object out under its parent's node: anchors in the parent's layout
// rectangle, then the object's scale about its pivot.
UiNode ChildNode(const UiNode& parent, SceneObject& o) {
    // Starting from a copy means an object without a UiRect passes its parent's rectangle and
    // scale on to its children unchanged.
    UiNode node = parent;
    node.object = &o;
    if (auto* r = o.GetComponent<UiRect>()) {
        Rect layout = r->LayoutIn(parent.layoutRect);
        Vec3 ls = o.GetTransform().LocalScale();
        // The press feedback multiplies the object's own scale, so a button can shrink while a
        // tween drives its LocalScale.
        Vec2 s = Vec2{ls.x, ls.y} * r->feedbackScale;
        Vec2 pivot = layout.PointAt(r->pivot);
        // Recovers the shift that maps the parent's layout coordinates to canvas coordinates, as
        // rect is layoutRect scaled and then moved.
        Vec2 parentOffset = parent.rect.Min() - Mul(parent.unitScale, parent.layoutRect.Min());
        // Keeps the pivot in place while scaling. With no parent shift or scale, a pivot at 50 and
        // s = 0.5 give an offset of 25, so a layout from 0 to 100 ends up from 25 to 75.
        Vec2 offset = parentOffset + Mul(parent.unitScale, pivot - Mul(s, pivot));
        node.unitScale = Mul(parent.unitScale, s);
        node.layoutRect = layout;
        Vec2 a = offset + Mul(node.unitScale, layout.Min()), b = offset + Mul(node.unitScale, layout.Max());
        // A negative scale swaps the corners, so they are sorted again.
        node.rect = Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                                     {std::max(a.x, b.x), std::max(a.y, b.y)});
    }
    for (auto& c : o.Components()) {
        if (c->IsDestroying() || !c->Enabled()) continue;
        if (auto* g = dynamic_cast<UiGroup*>(c.get())) {
            node.tint.a *= g->GetAlpha();
            node.interactable = node.interactable && g->interactable;
            node.blocksRaycasts = node.blocksRaycasts && g->blocksRaycasts;
        }
    }
    // A second pass, because a group on the same object may come after the selectable in the list
    // and its interactable flag has to be settled first.
    for (auto& c : o.Components()) {
        if (c->IsDestroying() || !c->Enabled()) continue;
        if (auto* s = dynamic_cast<UiSelectable*>(c.get()))
            if (!s->Interactable() || !node.interactable) {
                Color t = s->disabledTint;
                // The tint stays on the node, so children such as a button's label are greyed too.
                node.tint = node.tint * Color(t.r, t.g, t.b, t.a);
            }
    }
    return node;
}

void WalkFrom(const UiNode& parent, SceneObject& o, const std::function<void(const UiNode&)>& visit) {
    // Skips the whole subtree. ActiveSelf is enough because Walk has checked the canvas and each
    // level is tested on the way down.
    if (!o.ActiveSelf() || o.IsDestroying()) return;
    UiNode node = ChildNode(parent, o);
    visit(node);
    for (auto& child : o.Children()) WalkFrom(node, *child, visit);
}

}  // namespace

void UiCanvas::OnCreate() {
    GetWorld().Get<UiSystem>();
}

// Starts at the parent, so this canvas does not count itself. Walk does not stop at nested
// canvases; they are already visited as part of the outer one.
bool UiCanvas::IsRoot() const {
    for (const SceneObject* o = Owner().Parent(); o; o = o->Parent())
        if (o->GetComponent<UiCanvas>()) return false;
    return true;
}

Rect UiCanvas::RootRect() const {
    if (mode == Mode::Screen) {
        Display& d = GetWorld().Get<Display>();
        float scale = d.UiScale(referenceResolution, match);
        // The picture size in canvas units: 1920 by 1080 pixels at scale 2 gives 960 by 540. A
        // scale of 0 or less counts as 1 to avoid dividing by it.
        Vec2 size = d.PictureSize() / (scale > 0 ? scale : 1);
        return {0, 0, size.x, size.y};
    }
    const UiRect* r = GetComponent<UiRect>();
    Vec2 size = r ? r->sizeDelta : Vec2{100, 100};
    return {0, 0, size.x, size.y};
}

float UiCanvas::PixelsPerUnit() const {
    if (mode == Mode::Screen) return GetWorld().Get<Display>().UiScale(referenceResolution, match);
    Camera* cam = EventCamera();
    float ppu = cam ? cam->PixelsPerUnit() : 1;
    // Only the y scale is used, so a canvas stretched unevenly sizes its content by height.
    return worldUnitsPerUnit * GetTransform().LossyScale().y * ppu;
}

Camera* UiCanvas::EventCamera() const {
    if (Camera* set = worldCamera.Get()) return set;
    return Camera::Main(GetWorld());
}

Vec3 UiCanvas::CanvasToWorld(Vec2 p) const {
    // In Screen mode there is no world position, so the result holds pixels.
    if (mode == Mode::Screen) return Vec3(CanvasToScreen(p));
    const UiRect* r = GetComponent<UiRect>();
    Vec2 pivot = RootRect().PointAt(r ? r->pivot : Vec2{0.5f, 0.5f});
    Vec3 scale = GetTransform().LossyScale();
    Vec3 pos = GetTransform().Position();
    // The pivot sits at the transform's position. With the pivot at (50, 50), 0.01 world units per
    // unit and scale 1, the point (100, 50) lies 0.5 to the right of it.
    Vec2 d = (p - pivot) * worldUnitsPerUnit;
    return {pos.x + d.x * scale.x, pos.y + d.y * scale.y, pos.z};
}

Vec2 UiCanvas::CanvasToScreen(Vec2 p) const {
    if (mode == Mode::Screen) return p * PixelsPerUnit();
    Camera* cam = EventCamera();
    Vec3 w = CanvasToWorld(p);
    return cam ? cam->WorldToScreen(w).XY() : w.XY();
}

Vec2 UiCanvas::ScreenToCanvas(Vec2 p) const {
    if (mode == Mode::Screen) {
        float s = PixelsPerUnit();
        return s > 0 ? p / s : p;
    }
    Camera* cam = EventCamera();
    Vec3 pos = GetTransform().Position();
    // Meets the plane at the canvas's own z, the one CanvasToWorld places points on; the lines
    // below then undo its scaling.
    Vec3 w = cam ? cam->ScreenToWorldOnPlane(p, pos.z) : Vec3(p);
    const UiRect* r = GetComponent<UiRect>();
    Vec2 pivot = RootRect().PointAt(r ? r->pivot : Vec2{0.5f, 0.5f});
    Vec3 scale = GetTransform().LossyScale();
    float kx = worldUnitsPerUnit * scale.x, ky = worldUnitsPerUnit * scale.y;
    // A canvas scaled to nothing has no inverse, so any point maps to the pivot.
    if (kx == 0 || ky == 0) return pivot;
    return {pivot.x + (w.x - pos.x) / kx, pivot.y + (w.y - pos.y) / ky};
}

void UiCanvas::Walk(const std::function<void(const UiNode&)>& visit) const {
    if (!Owner().ActiveInHierarchy()) return;
    UiNode root;
    root.object = &Owner();
    root.rect = root.layoutRect = RootRect();
    for (auto& c : Owner().Components())
        if (auto* g = dynamic_cast<UiGroup*>(c.get()); g && g->Enabled() && !c->IsDestroying()) {
            root.tint.a *= g->GetAlpha();
            root.interactable = g->interactable;
            root.blocksRaycasts = g->blocksRaycasts;
        }
    // Parents come before their children and siblings keep their order, so later nodes are drawn
    // over earlier ones.
    visit(root);
    for (auto& child : Owner().Children()) WalkFrom(root, *child, visit);
}

bool UiCanvas::NodeOf(const SceneObject& object, UiNode& out) const {
    std::vector<SceneObject*> chain;
    // Collects the object and its ancestors, stopping below the canvas owner or at the top of the
    // scene.
    for (SceneObject* o = const_cast<SceneObject*>(&object); o && o != &Owner(); o = o->Parent())
        chain.push_back(o);
    // If the climb ended at the top, the object is not under this canvas, and out is left
    // untouched. The canvas owner itself gives an empty chain and gets the root node.
    if (&object != &Owner() && (chain.empty() || chain.back()->Parent() != &Owner())) return false;
    UiNode node;
    node.object = &Owner();
    node.rect = node.layoutRect = RootRect();
    // Goes from the outermost ancestor inwards, as each node needs its parent's. Active state is
    // not checked, unlike in Walk.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) node = ChildNode(node, **it);
    out = node;
    return true;
}

void UiCanvas::Draw(DrawContext& context) {
    if (mode == Mode::World && !context.camera) return;
    float base = PixelsPerUnit();
    Walk([&](const UiNode& node) {
        // Children inherit alpha as a product, so they are invisible as well and return here in
        // turn.
        if (node.tint.a <= 0) return;
        for (auto& c : node.object->Components()) {
            if (c->IsDestroying() || !c->Enabled()) continue;
            auto* g = dynamic_cast<UiGraphic*>(c.get());
            if (!g) continue;
            Vec2 a = CanvasToScreen(node.rect.Min()), b = CanvasToScreen(node.rect.Max());
            // The corners may change order on their way to the screen, for instance if y points
            // the other way there.
            Rect screen = Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                                           {std::max(a.x, b.x), std::max(a.y, b.y)});
            UiDrawInfo info{context.painter, screen, base * node.unitScale.y, node.tint};
            // Each graphic is guarded on its own, under its own name for the call.
            GetWorld().Guard(*g, "DrawUi", [&] { g->DrawUi(info); });
        }
    });
}

}  // namespace engine
