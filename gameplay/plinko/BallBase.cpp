/*
 * Takes a ball from its first Build through play and back to its pool, or to destruction when no
 * pool keeps it. OnEnable and OnDisable keep the shared active list in step with the ball being
 * switched on. Dispose ends a shot, and ResetForReuse then clears Data, which is what lets the
 * next Build take effect.
 */
#include "gameplay/plinko/BallBase.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "gameplay/plinko/BallStatic.h"

namespace Project {

namespace {

int SaturatedSum(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A missing ball is no error: Dispose takes the ball off the list first, and the OnDisable that
// follows looks for it again.
void RemoveFirst(std::vector<BallBase*>& list, BallBase* ball) {
    auto it = std::find(list.begin(), list.end(), ball);
    if (it != list.end()) list.erase(it);
}

}  // namespace

void BallBase::Build(const BallData& data, int level) {
    // Data doubles as the mark that the ball is built, so a second call leaves level and hit gate
    // alone.
    if (Data) return;
    Data = data;
    StartLevel = level;
    CanHit = true;
}

void BallBase::DelayHit(float time) {
    CanHit = false;
    // The link to the owner lets ResetForReuse cancel a pending call; otherwise a timer from the
    // last shot could open the gate of a reused ball.
    GetWorld().Get<engine::TweenSystem>().DelayedCall(time, [this] { CanHit = true; }).SetLink(Owner());
}

void BallBase::DisableInteraction() {
    if (auto* body = rb.Get()) body->SetKinematic(true);
    if (auto* t = trail.Get()) t->SetEnabled(false);
    if (auto* c = col.Get()) c->SetEnabled(false);
}

void BallBase::EnableInteraction() {
    if (auto* body = rb.Get()) body->SetKinematic(false);
    if (auto* t = trail.Get()) t->SetEnabled(true);
    if (auto* c = col.Get()) c->SetEnabled(true);
}

void BallBase::CopyStats(const BallBase& original) {
    // Copying filled Data also marks this ball as built, so a later Build on it is ignored.
    Data = original.Data;
    StartLevel = original.StartLevel;
    UpgradedLevel = original.UpgradedLevel;
    engine::RigidBody* mine = rb.Get();
    engine::RigidBody* theirs = original.rb.Get();
    if (mine && theirs) {
        mine->SetVelocity(theirs->Velocity());
        mine->SetAngularVelocity(theirs->AngularVelocity());
    }
}

void BallBase::Clone(const BallBase& original) {
    IsClone = true;
    CopyStats(original);
}

int BallBase::GetLevel() const {
    return SaturatedSum(static_cast<int64_t>(StartLevel) + UpgradedLevel);
}

int BallBase::GetMoney() const {
    // A level 0 ball is worth 1. The sum is made in 64 bits, so a level at the int maximum stays
    // there instead of wrapping.
    return SaturatedSum(static_cast<int64_t>(GetLevel()) + 1);
}

void BallBase::UpgradeLevel(int value) {
    UpgradedLevel = SaturatedSum(static_cast<int64_t>(UpgradedLevel) + value);
    BallStatic::UpgradeBall(*this, 0);
}

void BallBase::Dispose() {
    RemoveFirst(BallStatic::ActiveBallList, this);
    if (returnAction_ && !Owner().IsDestroying()) {
        ReturnPoolObject();
        // The active flag tells whether the pool took the ball: one still switched on after the
        // return falls through to Destroy.
        if (!Owner().ActiveSelf()) {
            ResetForReuse();
            return;
        }
    }
    // No pool took it (or none is left).
    GetWorld().Destroy(&Owner());
}

void BallBase::ResetForReuse() {
    // What was linked to the ball would have ended with it.
    GetWorld().Get<engine::TweenSystem>().KillLinkedTo(Owner());
    Data.reset();
    CanHit = false;
    StartLevel = 0;
    UpgradedLevel = 0;
    IsClone = false;
    // Undoes the DisableInteraction a collector applies before disposing; without it the next shot
    // would start kinematic, with trail and collider off.
    EnableInteraction();
    if (auto* t = trail.Get()) t->Clear();
    // The template's pose: a body made where the ball last was would enter
    // the physics world's search tree elsewhere than a new ball's does.
    engine::Transform& t = GetTransform();
    t.SetLocalPosition(engine::Vec3{});
    t.SetLocalRotation(engine::Quat{});
    t.SetLocalScale(engine::Vec3::One());
}

void BallBase::OnEnable() {
    BallStatic::ActiveBallList.push_back(this);
}

void BallBase::OnDisable() {
    RemoveFirst(BallStatic::ActiveBallList, this);
}

BallBase* FindBall(const engine::Collider* collider) {
    if (!collider) return nullptr;
    engine::RigidBody* body = collider->AttachedBody();
    return body ? body->Owner().GetComponent<BallBase>() : nullptr;
}

}  // namespace Project
