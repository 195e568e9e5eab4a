/*
 * Gets effects from a template pool where possible and ends them by returning or destroying them.
 * Show and EndAfter also accept effects without a pool, so callers need not tell the two apart.
 */
#include "gameplay/effects/PooledEffect.h"

#include <stdexcept>

#include "engine/routines/RoutineSystem.h"
#include "engine/tween/TweenSystem.h"
#include "services/pools/TemplatePools.h"

namespace Project {

engine::SceneObject* PooledEffect::Show(engine::World& world, std::string_view templateName,
                                        engine::SceneObject* parent) {
    // An unknown name goes straight to Instantiate, before a pool is asked for.
    if (!engine::Templates::Has(templateName)) return world.Instantiate(templateName, parent);
    try {
        return &world.Get<KivExtras::TemplatePools<PooledEffect>>().Pull(templateName, parent, true)->Owner();
    } catch (const std::logic_error&) {
        return world.Instantiate(templateName, parent);  // an effect without a pool
    }
}

void PooledEffect::EndAfter(engine::SceneObject& effect, double seconds) {
    engine::World& world = effect.GetWorld();
    // Owned by the effect, the call ends if the effect goes first.
    engine::SceneObject* object = &effect;
    world.Get<engine::RoutineSystem>().CallAfter(object, seconds, [object] {
        if (auto* pooled = object->GetComponent<PooledEffect>())
            pooled->Dispose();
        else
            object->GetWorld().Destroy(object);
    });
}

void PooledEffect::Dispose() {
    if (returnAction_ && !Owner().IsDestroying()) {
        ReturnPoolObject();
        // Still active means the pool did not put the object away, so it falls through to being
        // destroyed.
        if (!Owner().ActiveSelf()) {
            // What was linked to the effect would have ended with it.
            GetWorld().Get<engine::TweenSystem>().KillLinkedTo(Owner());
            // A timer left from this use would otherwise end the next one early.
            GetWorld().Get<engine::RoutineSystem>().StopOwnedBy(Owner());
            GetTransform().SetLocalRotation(engine::Quat{});
            return;
        }
    }
    GetWorld().Destroy(&Owner());
}

void PooledEffect::OnEnable() {
    engine::Transform& t = GetTransform();
    // A reused copy still has its grown size, so each waking starts from 1; with growSeconds at 0
    // it stays there, whatever growTo says.
    t.SetLocalScale(engine::Vec3::One());
    if (growSeconds > 0) GetWorld().Get<engine::TweenSystem>().Scale(t, growTo, growSeconds).SetLink(Owner());
}

}  // namespace Project
