/*
 * Places a timed effect in the world, built on PooledEffect for both getting the copy and ending
 * it.
 */
#include "gameplay/effects/ParticleManager.h"

#include "engine/routines/RoutineSystem.h"
#include "engine/scene/World.h"
#include "gameplay/effects/PooledEffect.h"

namespace Project {

void ParticleManager::KAwake() {
    KManagerBase::KAwake();
    instance = this;
}

void ParticleManager::DestroyAfter(engine::SceneObject& object, double seconds) {
    // The Ref lets the delayed call find nothing if the object is already gone.
    engine::Ref<engine::SceneObject> ref(&object);
    object.GetWorld().Get<engine::RoutineSystem>().CallAfter(&object, seconds, [ref] {
        if (auto* o = ref.Get()) o->GetWorld().Destroy(o);
    });
}

engine::SceneObject* ParticleManager::ShootParticle(const std::string& particle, engine::Vec3 position,
                                                    float destroyTime, engine::SceneObject* parent) {
    if (particle.empty()) return nullptr;
    engine::SceneObject* object = PooledEffect::Show(GetWorld(), particle, nullptr);
    if (!object) return nullptr;
    engine::Transform& t = object->GetTransform();
    t.SetPosition(position);
    // A copy from the pool may still carry the rotation of its last use.
    t.SetRotation(engine::Quat{});
    PooledEffect::EndAfter(*object, destroyTime);
    if (parent) {
        // Attached after the world position is set, and keeping that position, so the effect stays
        // where it was shot and then follows the parent.
        t.SetParent(&parent->GetTransform(), true);
        t.SetLocalRotation(engine::Quat{});
    }
    return object;
}

}  // namespace Project
