#pragma once

#include <string>

#include "core/managers/KManagerBase.h"
#include "engine/math/Vec.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Project {

// Shoots short-lived effects: a template copy at a place that removes itself.
class ParticleManager : public KivCore::KManagerBase {
public:
    static inline engine::Ref<ParticleManager> instance;

    std::string shootParticle;     // template shown when a shooter fires
    std::string multiplyParticle;  // template shown for each ball a multiplier wall makes

    void KAwake() override;
    // A copy of the template at position, gone after destroyTime seconds of
    // game time (back to its pool when it has one); under parent (keeping its place, rotation cleared) when
    // given. Null for an empty or unknown template.
    engine::SceneObject* ShootParticle(const std::string& particle, engine::Vec3 position, float destroyTime,
                                       engine::SceneObject* parent);
    // Destroys the object after `seconds` of game time.
    static void DestroyAfter(engine::SceneObject& object, double seconds);
};

}  // namespace Project
