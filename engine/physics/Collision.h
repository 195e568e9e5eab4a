#pragma once

#include "engine/math/Vec.h"

namespace engine {

class Collider;
class RigidBody;

// What one side of a solid contact learns about the other side. For an exit
// the point and normal are zero: the shapes no longer touch.
struct Collision {
    Collider* collider = nullptr;  // the other collider
    RigidBody* body = nullptr;     // the body the other collider is attached to; null for a static collider
    Vec2 point;                    // world contact point (the mean of the manifold points)
    Vec2 normal;                   // unit, from the other collider toward this one
    Vec2 relativeVelocity;         // this side's velocity minus the other's at the point, at first touch
};

}  // namespace engine
