#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace KivExtras {

// Where the tutorial's pointers go. Elements of a screen canvas are read and
// placed in picture pixels (their rectangles are what the player sees);
// everything else in world units.
class TutorialPlacement {
public:
    TutorialPlacement() = delete;

    // The point a pointer aims at: the centre of a screen element, else the
    // object's world position, taken to picture pixels by the main camera
    // when toScreen is set.
    static engine::Vec3 TargetPoint(const engine::SceneObject& target, bool toScreen);
    // Puts the object at the point: a screen element by its anchored position
    // in its parent (the point in picture pixels), anything else by its world
    // position.
    static void PlaceAt(engine::SceneObject& object, engine::Vec3 point);
    static bool IsScreenElement(const engine::SceneObject& object);
    // Still there and not on its way out: a destroyed object lingers until
    // the end of its frame.
    static bool Present(const engine::Ref<engine::SceneObject>& object) {
        return object && !object->IsDestroying();
    }
};

}  // namespace KivExtras
