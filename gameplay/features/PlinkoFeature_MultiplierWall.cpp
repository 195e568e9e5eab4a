/*
 * Replaces a ball that enters the wall with several clones and punches the wall's label. Build
 * writes the label and fetches the particle manager, which may be null; hits then work without
 * particles.
 */
#include "gameplay/features/PlinkoFeature_MultiplierWall.h"

#include <string>

#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "gameplay/effects/ParticleManager.h"
#include "gameplay/plinko/BallBase.h"
#include "gameplay/plinko/BallStatic.h"

namespace Project {

void PlinkoFeature_MultiplierWall::Build() {
    PlinkoFeatureBase::Build();
    if (auto* text = multiplyText.Get()) text->SetText("X" + std::to_string(multiplier));
    particleManager = ParticleManager::instance;
}

void PlinkoFeature_MultiplierWall::OnBallHit(BallBase& ball) {
    // Clones pass through unchanged; otherwise they could be multiplied again by the wall they
    // came from.
    if (ball.IsClone) return;
    PerformEffect();
    ParticleManager* particles = particleManager.Get();
    for (int i = 0; i < multiplier; ++i) {
        BallBase* clone = BallStatic::CloneBall(ball, 0);
        // A failed clone costs one ball and leaves its place in the row empty.
        if (!clone) continue;
        clone->Owner().SetActive(true);
        // With multiplier 3 the clones are raised by 0, 1 and 2 spacings, so they do not overlap
        // exactly.
        clone->GetTransform().Translate(engine::Vec3(0, 1, 0) * (static_cast<float>(i) * kCloneSpacing));
        if (particles)
            particles->ShootParticle(particles->multiplyParticle, clone->GetTransform().Position(),
                                     kParticleSeconds, nullptr);
    }
    // Comes last, since every clone is made from this ball.
    ball.Dispose();
}

void PlinkoFeature_MultiplierWall::PerformEffect() {
    engine::TextRenderer* text = multiplyText.Get();
    // Hits during a running punch start no second one; the kill callback clears the flag.
    if (isHit || !text) return;
    isHit = true;
    // Linked to the wall's object, the tween is killed while the wall still exists.
    GetWorld()
        .Get<engine::TweenSystem>()
        .PunchScale(text->GetTransform(), engine::Vec3(kPunch, kPunch, kPunch), kPunchSeconds, 10, 1)
        .SetLink(Owner())
        .OnKill([this] { isHit = false; });
}

}  // namespace Project
