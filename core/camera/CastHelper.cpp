/*
 * Runs 3D casts on a physics world that is flat in x and y. Cast normalises the direction, then
 * either queries the plane along its x-y part or, for a direction along z, gathers overlaps and
 * orders them by depth. The public casts go through it; FindAll asks for a plain circle overlap.
 */
#include "core/camera/CastHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Layers.h"
#include "engine/scene/World.h"

namespace KivCore {

namespace {

// Below this share of its length in the plane a direction counts as straight along z.
constexpr float kPlanarEpsilon = 1e-4f;

engine::PhysicsSystem* Physics() {
    engine::World* world = engine::World::Current();
    return world ? &world->Get<engine::PhysicsSystem>() : nullptr;
}

// One list shared by the overlap queries to reuse its memory. Users clear it when done, so no
// collider pointers linger in it.
std::vector<engine::Collider*>& ScratchColliders() {
    static std::vector<engine::Collider*> scratch;
    return scratch;
}

// A cast along z meets the plane at one place: the colliders there (or within
// radius of it) whose objects lie ahead of the origin within range, nearest first.
int CastAlongDepth(engine::PhysicsSystem& physics, std::vector<engine::RaycastHit>& out, engine::Vec3 origin,
                   float radius, float dirZ, float range, uint32_t mask) {
    out.clear();
    std::vector<engine::Collider*>& found = ScratchColliders();
    if (radius > 0)
        physics.OverlapCircleAll(origin.XY(), radius, found, mask);
    else
        physics.OverlapPointAll(origin.XY(), found, mask);
    for (engine::Collider* collider : found) {
        // From z -10 with dirZ 1, an object at z 5 is 15 away; with dirZ -1 it comes out as -15,
        // behind the origin, and is dropped.
        float distance = (collider->GetTransform().Position().z - origin.z) / dirZ;
        if (distance < 0 || distance > range) continue;
        out.push_back({collider, collider->AttachedBody(), origin.XY(), engine::Vec2{}, distance});
    }
    // Stable, so objects at equal depth keep the order the query gave them.
    std::stable_sort(out.begin(), out.end(), [](const engine::RaycastHit& a, const engine::RaycastHit& b) {
        return a.distance < b.distance;
    });
    found.clear();
    return static_cast<int>(out.size());
}

int Cast(std::vector<engine::RaycastHit>& out, engine::Vec3 origin, float radius, engine::Vec3 direction,
         float range, uint32_t mask) {
    out.clear();
    engine::PhysicsSystem* physics = Physics();
    engine::Vec3 n = direction.Normalized();
    // A zero direction has no way to go. NaN needs its own test because range < 0 is false for it;
    // an infinite range passes.
    if (!physics || n == engine::Vec3{} || std::isnan(range) || range < 0) return 0;
    float planar = n.XY().Length();
    // Also keeps the divisions by planar below away from zero.
    if (planar < kPlanarEpsilon) return CastAlongDepth(*physics, out, origin, radius, n.z, range, mask);
    // The plane sees only the x-y part of the way: scale range and distances by it.
    engine::Vec2 along = n.XY() / planar;
    // Direction (3, 0, 4) normalises to (0.6, 0, 0.8), so planar is 0.6. A range of 10 becomes 6
    // in the plane, and a hit 3 away there is reported at 3 / 0.6 = 5 along the ray.
    float planarRange = range * planar;
    if (radius > 0)
        physics->CircleCastAll(origin.XY(), radius, along, planarRange, out, mask);
    else
        physics->RaycastAll(origin.XY(), along, planarRange, out, mask);
    for (engine::RaycastHit& hit : out) hit.distance /= planar;
    return static_cast<int>(out.size());
}

}  // namespace

uint32_t CastHelper::BlockLayers() {
    return engine::Layers::Mask({"Ground"});
}

std::vector<engine::RaycastHit>& CastHelper::ScratchHits() {
    static std::vector<engine::RaycastHit> scratch;
    return scratch;
}

bool CastHelper::TryRayCast(engine::RaycastHit& hit, engine::Vec3 castPos, engine::Vec3 direction,
                            float range, uint32_t targetLayer) {
    std::vector<engine::RaycastHit>& hits = ScratchHits();
    // On a miss the caller's hit is left as it was.
    if (Cast(hits, castPos, 0, direction, range, targetLayer) == 0) return false;
    hit = hits.front();
    return true;
}

bool CastHelper::TryRayCast(engine::RaycastHit& hit, const Ray& ray, float range, uint32_t targetLayer) {
    return TryRayCast(hit, ray.origin, ray.direction, range, targetLayer);
}

bool CastHelper::TryRayCastAll(std::vector<engine::RaycastHit>& hits, engine::Vec3 castPos,
                               engine::Vec3 direction, float range, uint32_t targetLayer) {
    // The cast fills a list of its own, which then replaces the caller's; after a miss the caller
    // holds an empty list, not old hits.
    std::vector<engine::RaycastHit> fresh;
    Cast(fresh, castPos, 0, direction, range, targetLayer);
    hits = std::move(fresh);
    return !hits.empty();
}

bool CastHelper::TryRayCastAll(std::vector<engine::RaycastHit>& hits, const Ray& ray, float range,
                               uint32_t targetLayer) {
    return TryRayCastAll(hits, ray.origin, ray.direction, range, targetLayer);
}

bool CastHelper::FindAll(ColliderBuffer& cols, engine::Vec3 castPos, float radius, uint32_t targetLayer,
                         bool clearOlds) {
    // Without clearOlds, slots past the new finds keep their earlier colliders, and the return
    // value doesn't tell how many are new.
    if (clearOlds) std::fill(cols.begin(), cols.end(), engine::Ref<engine::Collider>{});
    engine::PhysicsSystem* physics = Physics();
    if (!physics) return false;
    std::vector<engine::Collider*>& found = ScratchColliders();
    physics->OverlapCircleAll(castPos.XY(), radius, found, targetLayer);
    // Colliders beyond the buffer's size are dropped: with 10 found and 8 slots, the first 8 are
    // stored.
    size_t count = std::min(found.size(), cols.size());
    for (size_t i = 0; i < count; ++i) cols[i] = found[i];
    found.clear();
    return count > 0;
}

int CastHelper::SphereCastAll(std::vector<engine::RaycastHit>& hits, engine::Vec3 castPos, float radius,
                              engine::Vec3 direction, float range, uint32_t targetLayer) {
    // A negative radius is raised to 0, which makes the cast a thin ray.
    return Cast(hits, castPos, std::max(radius, 0.0f), direction, range, targetLayer);
}

engine::Vec3 CastHelper::HitPosition(const engine::RaycastHit& hit) {
    if (!hit.collider) return {};
    engine::RigidBody* body = hit.collider->AttachedBody();
    // A collider attached to a body answers with the body's position, so several colliders on one
    // body give the same point. It is not the point of contact.
    return body ? body->GetTransform().Position() : hit.collider->GetTransform().Position();
}

}  // namespace KivCore
