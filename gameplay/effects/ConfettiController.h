#pragma once

#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Project {

class BallCollectorController;

// One of three celebrations, by particleType: confetti when the stage
// changes, flashes on a fire-rate upgrade, a particle flying to the collector
// that gets the next level on a collector upgrade.
class ConfettiController : public engine::Component {
public:
    enum class ParticleType : int { confetti = 0, fireRate = 1, collector = 2 };

    static constexpr const char* kFireRateId = "upgrade_firerate";
    static constexpr const char* kCollectorLevelId = "upgrade_collectorLevel";
    static constexpr double kConfettiDelay = 0.1;
    static constexpr double kEffectSeconds = 2.0;
    static constexpr float kFlightSeconds = 1.0f;

    std::string confettiTemplate;
    engine::Ref<engine::SceneObject> spawnRoot;
    engine::Ref<engine::SceneObject> collectorRoot;
    std::vector<engine::Ref<engine::SceneObject>> fireRateParticles;
    const double waitASecond = 1.0;
    engine::Ref<BallCollectorController> ballCollectorController;
    ParticleType particleType = ParticleType::confetti;

    void OnFirstFrame() override;

    // The stage change awaits this before the old stage is taken away.
    static engine::Routine StageChangeStartFunc(engine::Ref<ConfettiController> self);
    static engine::Routine FireRateRoutine(engine::Ref<ConfettiController> self);
    void ShootCollectorParticle();

    // A place on screen for a world object or an element of a screen canvas,
    // on the board plane.
    static engine::Vec3 WorldPlaceOf(const engine::SceneObject& object);

private:
    void OnCollectorUpgrade();
};

}  // namespace Project
