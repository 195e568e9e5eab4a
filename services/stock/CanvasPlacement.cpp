/*
 * Converts between an object's place in its root canvas and the anchored position that yields it.
 * PivotOf reads the laid-out pivot, and MovePivotTo solves the layout backwards for a wanted
 * point. SetParentKeepingPlace chains the two around a reparent.
 */
#include "services/stock/CanvasPlacement.h"

#include "core/camera/CameraStatic.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"

namespace KivExtras {

using engine::UiCanvas;
using engine::UiNode;
using engine::UiRect;
using engine::Vec2;

namespace {

// A parent scaled to zero has no inverse, so the offset passes through undivided instead of
// becoming infinite.
float SafeDiv(float a, float b) {
    return b != 0 ? a / b : a;
}

}  // namespace

UiCanvas* CanvasPlacement::RootCanvasOf(const engine::SceneObject& object) {
    UiCanvas* root = nullptr;
    // Climbing continues after a hit, so among nested canvases the outermost wins.
    for (const engine::SceneObject* o = &object; o; o = o->Parent())
        if (auto* canvas = o->GetComponent<UiCanvas>()) root = canvas;
    return root;
}

bool CanvasPlacement::PivotOf(const engine::SceneObject& object, Vec2& canvasPoint) {
    UiCanvas* canvas = RootCanvasOf(object);
    UiNode node;
    if (!canvas || !canvas->NodeOf(object, node)) return false;
    const UiRect* rect = object.GetComponent<UiRect>();
    Vec2 pivot = rect ? rect->pivot : Vec2{0.5f, 0.5f};
    canvasPoint = node.rect.PointAt(pivot);
    return true;
}

bool CanvasPlacement::MovePivotTo(engine::SceneObject& object, Vec2 canvasPoint) {
    UiRect* rect = object.GetComponent<UiRect>();
    engine::SceneObject* parent = object.Parent();
    UiCanvas* canvas = RootCanvasOf(object);
    UiNode parentNode;
    if (!rect || !parent || !canvas || !canvas->NodeOf(*parent, parentNode)) return false;
    // Inverse of the canvas layout: the pivot lands at the parent's offset
    // plus its unit scale times the pivot's place in the parent's layout.
    Vec2 fromMin = canvasPoint - parentNode.rect.Min();
    // With a parent minimum of 100, unit scale 2 and layout minimum 0, canvas point 300 becomes
    // (300 - 100) / 2 = 100.
    Vec2 layoutPivot{parentNode.layoutRect.Min().x + SafeDiv(fromMin.x, parentNode.unitScale.x),
                     parentNode.layoutRect.Min().y + SafeDiv(fromMin.y, parentNode.unitScale.y)};
    Vec2 a0 = parentNode.layoutRect.PointAt(rect->anchorMin);
    Vec2 a1 = parentNode.layoutRect.PointAt(rect->anchorMax);
    // Anchored positions count from the pivot's share of the anchor span: anchors at 0 and 200
    // with pivot 0.5 give 100, so a layout pivot of 130 means 30.
    Vec2 anchorPivot{a0.x + (a1.x - a0.x) * rect->pivot.x, a0.y + (a1.y - a0.y) * rect->pivot.y};
    rect->SetAnchoredPosition(layoutPivot - anchorPivot);
    return true;
}

void CanvasPlacement::SetParentKeepingPlace(engine::SceneObject& object, engine::SceneObject* parent) {
    Vec2 point;
    // Read before the reparent, since afterwards the layout follows the new parent.
    bool placed = PivotOf(object, point);
    object.GetTransform().SetParent(parent ? &parent->GetTransform() : nullptr, true);
    if (placed) MovePivotTo(object, point);
}

Vec2 CanvasPlacement::ScreenPointOf(const engine::SceneObject& object) {
    Vec2 point;
    if (PivotOf(object, point)) return RootCanvasOf(object)->CanvasToScreen(point);
    return KivCore::CameraStatic::GetUIPos(object.GetTransform().Position()).XY();
}

}  // namespace KivExtras
