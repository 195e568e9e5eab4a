/*
 * Sends a ball through the portal pair as a chain of tweens: the hit turns the ball's interaction
 * off, draws it to the middle while it shrinks, then puts it at the exit and grows it back before
 * interaction returns. The callbacks look ball and portal up again through Refs, since either may
 * be gone by then. Entry and exit share one punch routine, with a flag for each end so that
 * punches do not overlap.
 */
#include "gameplay/features/PlinkoFeature_Portal.h"

#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "gameplay/plinko/BallBase.h"

namespace Project {

void PlinkoFeature_Portal::Punch(engine::SceneObject* portal, bool& flag) {
    if (flag || !portal) return;
    flag = true;
    engine::Ref<PlinkoFeature_Portal> self(this);
    // The callback may run after this component is gone, so it remembers which flag was meant
    // instead of holding the reference.
    bool exit = &flag == &isHit2;
    GetWorld()
        .Get<engine::TweenSystem>()
        .PunchScale(portal->GetTransform(), engine::Vec3(kPunch, kPunch, kPunch), kPunchSeconds, 10, 1)
        .SetLink(*portal)
        .OnKill([self, exit] {
            if (auto* p = self.Get()) (exit ? p->isHit2 : p->isHit) = false;
        });
}

void PlinkoFeature_Portal::OnBallHit(BallBase& ball) {
    Punch(entryPortal.Get(), isHit);
    ball.DisableInteraction();
    auto& tweens = GetWorld().Get<engine::TweenSystem>();
    engine::Transform& t = ball.GetTransform();
    engine::Vec3 at = GetTransform().Position();
    // The move takes 0.15 s and the shrink 0.175 s, so the ball is centred before it jumps.
    tweens.Move(t, {at.x, at.y, t.Position().z}, kMoveSeconds).SetLink(ball.Owner());
    engine::Ref<BallBase> ref(&ball);
    engine::Ref<PlinkoFeature_Portal> self(this);
    tweens.Scale(t, engine::Vec3(0, 0, 0), kShrinkSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLink(ball.Owner())
        .OnComplete([ref, self] {
            BallBase* moving = ref.Get();
            PlinkoFeature_Portal* portal = self.Get();
            if (!moving) return;
            engine::SceneObject* exit = portal ? portal->exitPortal.Get() : nullptr;
            if (!exit) {
                // The portal went away mid-teleport: the ball comes back where it is.
                moving->GetTransform().SetLocalScale({1, 1, 1});
                moving->EnableInteraction();
                return;
            }
            portal->Punch(exit, portal->isHit2);
            moving->GetTransform().SetPosition(exit->GetTransform().Position());
            moving->GetWorld()
                .Get<engine::TweenSystem>()
                .Scale(moving->GetTransform(), engine::Vec3(1, 1, 1), kGrowSeconds)
                .SetLink(moving->Owner())
                .OnComplete([ref] {
                    if (auto* arrived = ref.Get()) arrived->EnableInteraction();
                });
        });
}

}  // namespace Project
