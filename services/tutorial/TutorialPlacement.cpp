/*
 * Finds the point a tutorial pointer aims at and moves an object to such a point. Both operations
 * first ask ScreenRect whether the object sits on a screen-mode canvas: if so they work in screen
 * pixels through its rectangle, otherwise through its transform position.
 */
#include "services/tutorial/TutorialPlacement.h"

#include "core/camera/CameraStatic.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"

namespace KivExtras {
namespace {

engine::UiRect* ScreenRect(const engine::SceneObject& object) {
    auto* rect = object.GetComponent<engine::UiRect>();
    if (!rect) return nullptr;
    engine::UiCanvas* canvas = rect->Canvas();
    return canvas && canvas->mode == engine::UiCanvas::Mode::Screen ? rect : nullptr;
}

}  // namespace

bool TutorialPlacement::IsScreenElement(const engine::SceneObject& object) {
    return ScreenRect(object) != nullptr;
}

engine::Vec3 TutorialPlacement::TargetPoint(const engine::SceneObject& target, bool toScreen) {
    // toScreen plays no part here: the centre is in screen pixels already.
    if (engine::UiRect* rect = ScreenRect(target)) return engine::Vec3(rect->ScreenRect().Center());
    engine::Vec3 world = target.GetTransform().Position();
    return toScreen ? KivCore::CameraStatic::GetUIPos(world) : world;
}

void TutorialPlacement::PlaceAt(engine::SceneObject& object, engine::Vec3 point) {
    engine::UiRect* rect = ScreenRect(object);
    if (!rect) {
        object.GetTransform().SetPosition(point);
        return;
    }
    // Anchored at the parent's bottom-left corner, the anchored position is
    // the offset of the pivot from that corner (scales of the parents aside).
    engine::UiCanvas* canvas = rect->Canvas();
    engine::Vec2 canvasPoint = canvas->ScreenToCanvas(point.XY());
    engine::SceneObject* parent = object.Parent();
    auto* parentRect = parent ? parent->GetComponent<engine::UiRect>() : nullptr;
    // A parent without a UiRect has no area of its own, so the canvas root is used.
    engine::Rect area = parentRect ? parentRect->CanvasRect() : canvas->RootRect();
    rect->SetAnchors({0, 0}, {0, 0});
    // With a canvas point of (300, 200) and a parent area starting at (100, 50), the anchored
    // position becomes (200, 150).
    rect->SetAnchoredPosition(canvasPoint - area.Min());
}

}  // namespace KivExtras
