#pragma once

#include <box2d/box2d.h>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"

namespace engine {

// The Box2D objects behind the physics components. Box2D is the engine's own
// business: this header is for the engine's sources, the benchmarks that time
// the game against bare Box2D and the few engine tests that look below the
// components. The layers above cannot include it (their builds refuse Box2D's
// headers); they ask the components themselves, as `RigidBody::HasBody()`.
struct Box2DAccess {
    static b2World& World(PhysicsSystem& physics) { return *physics.world_; }
    // Null while the component has no simulated counterpart.
    static b2Body* Body(const RigidBody& body) { return body.body_; }
    static b2Fixture* Fixture(const Collider& collider) { return collider.fixture_; }
};

}  // namespace engine
