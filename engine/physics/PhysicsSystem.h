#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"

class b2World;

namespace engine {

struct RaycastHit {
    Collider* collider = nullptr;
    RigidBody* body = nullptr;  // the collider's attached body; null for a static collider
    Vec2 point;
    Vec2 normal;
    float distance = 0;  // from the origin along the cast
};

// The board's rigid-body world. It steps once per fixed step of the world
// (after the components' physics-step hooks), then hands out the contacts of
// that step: trigger and collision enter and exit hooks of every component on
// both objects (and on the attached bodies' objects). A contact whose side was
// destroyed or disabled by an earlier callback of the same batch is skipped
// for that side; an exit still reaches a live side whose partner just went.
//
// Queries take a layer mask; they see triggers unless told otherwise.
class PhysicsSystem : public WorldSystem {
public:
    static constexpr int kOrder = 0;

    explicit PhysicsSystem(World& world);
    ~PhysicsSystem() override;

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);
    int VelocityIterations() const { return velocityIterations_; }
    int PositionIterations() const { return positionIterations_; }
    void SetIterations(int velocity, int position);

    // Which layers collide with which (symmetric; every pair collides at first).
    void SetLayersCollide(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;
    // Mask of the layers that collide with `layer`.
    uint32_t CollisionMask(int layer) const;
    bool QueriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

    // --- queries in the board plane; `out` is cleared, then filled ---
    // First collider containing the point, or null.
    Collider* OverlapPoint(Vec2 point, uint32_t mask = kAllLayers);
    int OverlapPointAll(Vec2 point, std::vector<Collider*>& out, uint32_t mask = kAllLayers);
    int OverlapCircleAll(Vec2 center, float radius, std::vector<Collider*>& out, uint32_t mask = kAllLayers);
    // The overlapping collider whose body (or own position, for a static
    // collider) is nearest the centre; the first found wins a tie.
    Collider* OverlapCircleNearest(Vec2 center, float radius, uint32_t mask = kAllLayers);
    // A ray from origin along direction (normalised here) up to maxDistance
    // (infinity is allowed). The nearest hit; false when nothing is hit.
    bool Raycast(Vec2 origin, Vec2 direction, float maxDistance, RaycastHit& hit, uint32_t mask = kAllLayers);
    // Every hit, nearest first; a ray starting inside a shape does not hit it.
    int RaycastAll(Vec2 origin, Vec2 direction, float maxDistance, std::vector<RaycastHit>& out,
                   uint32_t mask = kAllLayers);
    // A circle swept along a direction; shapes it overlaps at the start are hit
    // at distance 0 with the point at the origin.
    bool CircleCast(Vec2 origin, float radius, Vec2 direction, float maxDistance, RaycastHit& hit,
                    uint32_t mask = kAllLayers);
    int CircleCastAll(Vec2 origin, float radius, Vec2 direction, float maxDistance,
                      std::vector<RaycastHit>& out, uint32_t mask = kAllLayers);

    void OnFixedStep(float dt) override;
    // Hands out the contact ends that disabling or destroying colliders caused
    // during the frame, while their objects still exist.
    void OnBeforeDestroy() override;

    // Attaches colliders enabled since the last step; queries and steps do this
    // themselves, so game code never needs it.
    void Sync();
    size_t BodyCount() const { return bodies_.size(); }
    size_t ColliderCount() const { return colliders_.size(); }

private:
    friend class RigidBody;
    friend class Collider;
    friend struct Box2DAccess;
    class ContactQueue;
    struct CastContext;

    // Bodies and colliders keep their index in these lists, so removal is O(1).
    template <class T, class Ahead, class Visit>
    static void Walk(const std::vector<T*>& items, Ahead&& ahead, Visit&& visit);
    template <class T>
    static void Insert(std::vector<T*>& list, T& item);
    template <class T>
    static void Erase(std::vector<T*>& list, T& item);
    void AddBody(RigidBody& body);
    void RemoveBody(RigidBody& body);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddPending(Collider& collider);
    void RemovePending(Collider& collider);
    // Clears queued contacts that name a component being freed.
    void ForgetBody(RigidBody& body);
    void ForgetCollider(Collider& collider);
    void RefilterAll();
    void DispatchContacts();
    void DispatchSide(size_t index, bool sideB);
    template <class Visit>
    void QueryBox(Vec2 min, Vec2 max, uint32_t mask, Visit&& visit);
    int Cast(Vec2 origin, float radius, Vec2 direction, float maxDistance, uint32_t mask, bool all,
             std::vector<RaycastHit>& out);

    World& owner_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactQueue> contacts_;
    std::vector<RigidBody*> bodies_;
    std::vector<Collider*> colliders_;  // every collider with a fixture
    std::vector<Collider*> pending_;
    std::vector<Collider*> attaching_;
    std::vector<Collider*> scratchColliders_;
    std::vector<Collider*> stepColliders_;
    std::vector<RaycastHit> scratchHits_;
    std::array<uint32_t, kLayerCount> masks_;
    int velocityIterations_ = 8;
    int positionIterations_ = 3;
    bool queriesHitTriggers_ = true;
    bool dispatching_ = false;
};

}  // namespace engine
