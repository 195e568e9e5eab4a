#include "engine/physics/ContactQueue.h"

#include "engine/physics/Box2DMath.h"

namespace engine {
using namespace physics_detail;

void PhysicsSystem::ContactQueue::Record(b2Contact& contact, bool begin) {
    b2Fixture* fa = contact.GetFixtureA();
    b2Fixture* fb = contact.GetFixtureB();
    ContactEvent& e = events.emplace_back();
    e.a = reinterpret_cast<Collider*>(fa->GetUserData().pointer);
    e.b = reinterpret_cast<Collider*>(fb->GetUserData().pointer);
    b2Body* ba = fa->GetBody();
    b2Body* bb = fb->GetBody();
    e.bodyA = reinterpret_cast<RigidBody*>(ba->GetUserData().pointer);
    e.bodyB = reinterpret_cast<RigidBody*>(bb->GetUserData().pointer);
    e.begin = begin;
    e.trigger = fa->IsSensor() || fb->IsSensor();
    if (!begin || e.trigger) return;
    int n = contact.GetManifold()->pointCount;
    if (n == 0) return;
    b2WorldManifold wm;
    contact.GetWorldManifold(&wm);
    b2Vec2 p = wm.points[0];
    if (n == 2) p = 0.5f * (wm.points[0] + wm.points[1]);
    e.point = FromB2(p);
    e.normal = FromB2(wm.normal);
    e.relativeVelocity =
        FromB2(ba->GetLinearVelocityFromWorldPoint(p) - bb->GetLinearVelocityFromWorldPoint(p));
}

void PhysicsSystem::ForgetBody(RigidBody& body) {
    for (ContactEvent& e : contacts_->events) {
        if (e.bodyA == &body) e.bodyA = nullptr;
        if (e.bodyB == &body) e.bodyB = nullptr;
    }
}

void PhysicsSystem::ForgetCollider(Collider& collider) {
    for (ContactEvent& e : contacts_->events) {
        if (e.a == &collider) e.a = nullptr;
        if (e.b == &collider) e.b = nullptr;
    }
}

namespace {

void Deliver(World& world, Component& c, const ContactEvent& e, bool sideB, Collider& other) {
    if (e.trigger) {
        if (e.begin)
            world.Guard(c, "OnTriggerEntered", [&] { c.OnTriggerEntered(other); });
        else
            world.Guard(c, "OnTriggerExited", [&] { c.OnTriggerExited(other); });
        return;
    }
    Collision collision;
    collision.collider = &other;
    collision.body = sideB ? e.bodyA : e.bodyB;
    collision.point = e.point;
    collision.normal = sideB ? e.normal : -e.normal;
    collision.relativeVelocity = sideB ? -e.relativeVelocity : e.relativeVelocity;
    if (e.begin)
        world.Guard(c, "OnCollisionEntered", [&] { c.OnCollisionEntered(collision); });
    else
        world.Guard(c, "OnCollisionExited", [&] { c.OnCollisionExited(collision); });
}

}  // namespace

// Callbacks may destroy, disable or free anything, and may append more events
// (an end of contact for a destroyed collider), so every pointer is read again
// from the queue after each call. Whether the contact is still in play is only
// asked once some component would hear it: most objects on a busy board (the
// balls) have nobody listening.
void PhysicsSystem::DispatchSide(size_t i, bool sideB) {
    auto& q = contacts_->events;
    auto self = [&] { return sideB ? q[i].b : q[i].a; };
    auto other = [&] { return sideB ? q[i].a : q[i].b; };
    auto live = [&] {
        Collider* s = self();
        Collider* o = other();
        if (!s || !o || !s->IsActiveAndEnabled()) return false;
        // A begin needs both sides still in play; an end still reaches the
        // side that remains when the other went away.
        return !q[i].begin || o->IsActiveAndEnabled();
    };
    if (!self()) return;
    bool checked = false;
    for (int target = 0; target < 2; ++target) {
        SceneObject* object = &self()->Owner();
        if (target == 1) {
            RigidBody* rb = sideB ? q[i].bodyB : q[i].bodyA;
            if (!rb || &rb->Owner() == object) return;
            object = &rb->Owner();
        }
        for (size_t k = 0; k < object->Components().size(); ++k) {
            Component& c = *object->Components()[k];
            // Once live() found this side's collider active, its object and the
            // body's object above it are too: only the component's own state is left.
            if (!c.Enabled() || c.IsDestroying() || !c.HandlesContact(q[i].trigger, q[i].begin)) continue;
            if (!checked && !live()) return;
            checked = true;
            ContactEvent e = q[i];
            Deliver(owner_, c, e, sideB, *other());
            if (!live()) return;
            if (target == 1 && !(sideB ? q[i].bodyB : q[i].bodyA)) return;
        }
    }
}

void PhysicsSystem::DispatchContacts() {
    auto& q = contacts_->events;
    if (dispatching_ || q.empty()) return;
    dispatching_ = true;
    for (size_t i = 0; i < q.size(); ++i) {
        DispatchSide(i, false);
        DispatchSide(i, true);
    }
    q.clear();
    dispatching_ = false;
}

}  // namespace engine
