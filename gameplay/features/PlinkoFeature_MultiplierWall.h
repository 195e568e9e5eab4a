#pragma once

#include "engine/render/TextRenderer.h"
#include "engine/scene/Ref.h"
#include "gameplay/features/PlinkoFeatureBase.h"

namespace Project {

class ParticleManager;

// A wall that balls pass through: each ball that is not a clone becomes
// `multiplier` clones, stacked upwards from where it entered.
class PlinkoFeature_MultiplierWall : public PlinkoFeatureBase {
public:
    static constexpr float kCloneSpacing = 0.25f;
    static constexpr float kParticleSeconds = 0.2f;
    static constexpr float kPunch = 0.25f;
    static constexpr float kPunchSeconds = 0.15f;

    engine::Ref<ParticleManager> particleManager;  // taken at build
    int multiplier = 2;
    engine::Ref<engine::TextRenderer> multiplyText;
    bool isHit = false;

    void Build() override;
    void OnBallHit(BallBase& ball) override;
    void PerformEffect();
};

}  // namespace Project
