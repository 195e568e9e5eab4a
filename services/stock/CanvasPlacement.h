#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class UiCanvas;
}

namespace KivExtras {

// Positions of interface objects in the units of their root canvas. Inside a
// canvas an object is placed by its rectangle's anchored position, not by its
// transform, so "keep the world position" and "move to this screen point"
// go through here.
class CanvasPlacement {
public:
    // The root canvas the object is drawn in, or null when it is not in one.
    static engine::UiCanvas* RootCanvasOf(const engine::SceneObject& object);
    // Where the object's pivot sits, in canvas units; false outside a canvas.
    static bool PivotOf(const engine::SceneObject& object, engine::Vec2& canvasPoint);
    // Moves the object (by its anchored position) so its pivot sits at the
    // canvas point; false when it has no rectangle or is not in a canvas.
    static bool MovePivotTo(engine::SceneObject& object, engine::Vec2 canvasPoint);
    // Reparents an interface object without moving it on screen.
    static void SetParentKeepingPlace(engine::SceneObject& object, engine::SceneObject* parent);
    // The screen point (picture pixels) of an object: its pivot for an
    // interface object, its world position through the main camera otherwise.
    static engine::Vec2 ScreenPointOf(const engine::SceneObject& object);
};

}  // namespace KivExtras
