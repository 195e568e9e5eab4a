#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "engine/physics/PhysicsSystem.h"

namespace engine {

// One begin or end of a contact, recorded while Box2D steps (or destroys a
// body) and handed to the components afterwards. Pointers are cleared when
// the collider or body they name is freed.
struct ContactEvent {
    Collider* a = nullptr;
    Collider* b = nullptr;
    RigidBody* bodyA = nullptr;
    RigidBody* bodyB = nullptr;
    Vec2 point;
    Vec2 normal;            // from a toward b
    Vec2 relativeVelocity;  // a's minus b's
    bool begin = false;
    bool trigger = false;
};

// Records contacts only: no game code may run while Box2D holds the world locked.
class PhysicsSystem::ContactQueue : public b2ContactListener {
public:
    ContactQueue() { events.reserve(1024); }
    void BeginContact(b2Contact* contact) override { Record(*contact, true); }
    void EndContact(b2Contact* contact) override { Record(*contact, false); }

    std::vector<ContactEvent> events;

private:
    void Record(b2Contact& contact, bool begin);
};

}  // namespace engine
