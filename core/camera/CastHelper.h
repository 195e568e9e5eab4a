#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/camera/Ray.h"
#include "engine/math/Vec.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace KivCore {

// A caller-owned buffer of colliders for the overlap queries; its length caps
// how many a query keeps. Slots read empty once their collider is destroyed,
// so colliders left from an earlier query are safe to visit again.
using ColliderBuffer = std::vector<engine::Ref<engine::Collider>>;

// Physics queries that hand back typed targets. The physics is the board
// plane (x, y); the camera's axis z stands for height, which the plane does
// not simulate. So a ray along z (the camera's ray through the pointer) is a
// point query at the place it crosses, hitting the colliders whose objects lie
// within its range in depth; any other ray or sweep is cast along its x-y
// shadow, with range and distances kept in the ray's own units. Without a
// world every query finds nothing.
class CastHelper {
public:
    CastHelper() = delete;

    // Up, for the heights the queries below lift their casts by.
    static constexpr engine::Vec3 HeightAxis{0, 0, -1};
    static constexpr float ObstacleRayHeight = 1.35f;

    // The layer named "Ground"; read at each use, since layers are named by
    // the game at start-up, after static initialisation. Empty when no layer
    // has that name.
    static uint32_t BlockLayers();
    static engine::Vec3 DefaultCastPos() { return {0, 0, 0}; }

    static bool TryRayCast(engine::RaycastHit& hit, engine::Vec3 castPos, engine::Vec3 direction, float range,
                           uint32_t targetLayer);
    static bool TryRayCast(engine::RaycastHit& hit, const Ray& ray, float range, uint32_t targetLayer);
    // Every hit, nearest first; `hits` is replaced even when nothing is hit.
    static bool TryRayCastAll(std::vector<engine::RaycastHit>& hits, engine::Vec3 castPos,
                              engine::Vec3 direction, float range, uint32_t targetLayer);
    static bool TryRayCastAll(std::vector<engine::RaycastHit>& hits, const Ray& ray, float range,
                              uint32_t targetLayer);

    // Fills the first slots of `cols` with the colliders overlapping the
    // sphere (the circle in the plane); with clearOlds every slot is emptied first.
    static bool FindAll(ColliderBuffer& cols, engine::Vec3 castPos, float radius, uint32_t targetLayer,
                        bool clearOlds);

    // The T of the body of every collider in `cols` (all slots, old ones too),
    // once per collider.
    template <class T>
    static bool FindAll(std::vector<T*>& targets, ColliderBuffer& cols, engine::Vec3 castPos, float radius,
                        uint32_t targetLayer, bool clearOlds) {
        if (clearOlds) targets.clear();
        if (!FindAll(cols, castPos, radius, targetLayer, clearOlds)) return false;
        for (const engine::Ref<engine::Collider>& slot : cols) {
            engine::Collider* collider = slot.Get();
            if (!collider) continue;
            engine::RigidBody* body = collider->AttachedBody();
            if (!body) continue;
            if (T* t = body->Owner().template GetComponent<T>()) targets.push_back(t);
        }
        return !targets.empty();
    }
    template <class T>
    static bool FindAll(std::vector<T*>& targets, ColliderBuffer& cols, float radius, uint32_t targetLayer,
                        bool clearOlds) {
        return FindAll<T>(targets, cols, DefaultCastPos(), radius, targetLayer, clearOlds);
    }

    // As FindAll around DefaultCastPos, without the targets that a "Ground"
    // collider hides from it.
    template <class T>
    static bool FindAllCheckObstacle(std::vector<T*>& targets, ColliderBuffer& cols, float radius,
                                     uint32_t targetLayer) {
        if (!FindAll<T>(targets, cols, DefaultCastPos(), radius, targetLayer, true)) return false;
        const uint32_t block = BlockLayers();
        const engine::Vec3 lift = HeightAxis * ObstacleRayHeight;
        const engine::Vec3 from = DefaultCastPos() + lift;
        for (size_t i = 0; i < targets.size();) {
            T* target = targets[i];
            if (target) {
                engine::Vec3 to = target->GetTransform().Position() + lift;
                engine::Vec3 delta = to - from;
                float distance = delta.Length();
                engine::Vec3 direction = distance > 0.00001f ? delta / distance : engine::Vec3{};
                engine::RaycastHit hit;
                if (TryRayCast(hit, from, direction, distance, block)) {
                    targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(i));
                    continue;
                }
            }
            ++i;
        }
        return !targets.empty();
    }

    // The T of the body nearest castPos among those within radius of it.
    template <class T>
    static bool FindNearest(T*& target, engine::Vec3 castPos, float radius, uint32_t targetLayer) {
        target = nullptr;
        return PickNearest(target, castPos + HeightAxis, -HeightAxis, std::numeric_limits<float>::infinity(),
                           radius, targetLayer, castPos);
    }
    template <class T>
    static bool FindNearest(T*& target, float radius, uint32_t targetLayer) {
        return FindNearest<T>(target, DefaultCastPos(), radius, targetLayer);
    }
    // The T of the body nearest DefaultCastPos among those a sphere of radius
    // sweeps along direction up to range.
    template <class T>
    static bool FindNearestDirection(T*& target, engine::Vec3 direction, float range, float radius,
                                     uint32_t targetLayer) {
        target = nullptr;
        return PickNearest(target, DefaultCastPos() - HeightAxis, direction, range, radius, targetLayer,
                           DefaultCastPos());
    }

    // Every collider a sphere touches on its way, in the engine's order.
    static int SphereCastAll(std::vector<engine::RaycastHit>& hits, engine::Vec3 castPos, float radius,
                             engine::Vec3 direction, float range, uint32_t targetLayer);

private:
    // Where a hit counts from when picking the nearest: its body's object, or
    // its own for a collider without a body.
    static engine::Vec3 HitPosition(const engine::RaycastHit& hit);

    template <class T>
    static bool PickNearest(T*& target, engine::Vec3 castPos, engine::Vec3 direction, float range,
                            float radius, uint32_t targetLayer, engine::Vec3 measureFrom) {
        std::vector<engine::RaycastHit>& hits = ScratchHits();
        if (SphereCastAll(hits, castPos, radius, direction, range, targetLayer) == 0) return false;
        const engine::RaycastHit* best = nullptr;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (const engine::RaycastHit& hit : hits) {
            float d = engine::Vec3::Distance(HitPosition(hit), measureFrom);
            if (d < bestDistance) {
                bestDistance = d;
                best = &hit;
            }
        }
        // A collider without a body has no object to take a T from: nothing is found.
        engine::RigidBody* body = best && best->collider ? best->collider->AttachedBody() : nullptr;
        if (body) target = body->Owner().template GetComponent<T>();
        return target != nullptr;
    }

    static std::vector<engine::RaycastHit>& ScratchHits();
};

}  // namespace KivCore
