/*
 * Gives a peg its place in the stage's sequences, its rise and sink, and its answer to a ball. The
 * stage motion moves movePos between two markers, while a hit jolts punchRoot and flashes the
 * renderer. IsHit links contact and flash: a contact sets it, and OnFlashWhite clears it once the
 * colour has reached white, so contacts in between start no second flash.
 */
#include "gameplay/plinko/PoleController.h"

#include <cmath>

#include "core/util/Rounding.h"
#include "engine/physics/Collision.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "gameplay/plinko/BallBase.h"

namespace Project {

namespace {

int RoundKey(float value) {
    return KivCore::RoundToIntHalfEven(static_cast<double>(value));
}

}  // namespace

int PoleController::GetEnableOrder() {
    // The root's position is used, which the rise and sink leave alone, so the key is the same
    // whether the peg is up or hidden. It is smallest at the lower left: (-2.8, -2.4) sums to -5.2
    // and gives -5.
    engine::Vec3 p = GetTransform().Position();
    float sum = p.x + p.y;
    sum += p.z;
    return RoundKey(sum);
}

int PoleController::GetDisableOrder() {
    engine::Vec3 p = GetTransform().Position();
    // Subtracting y makes the upper left smallest instead: (-2.8, 3.6) gives -6.4, so -6.
    float sum = p.x - p.y;
    sum += p.z;
    return RoundKey(sum);
}

engine::Routine PoleController::EnablePlinkoItem(int index) {
    return MoveBetween(false, index);
}

engine::Routine PoleController::DisablePlinkoItem(int index) {
    return MoveBetween(true, index);
}

engine::Routine PoleController::MoveBetween(bool sinking, int index) {
    engine::SceneObject* mover = movePos.Get();
    engine::SceneObject* from = sinking ? mainPos.Get() : bottomPos.Get();
    engine::SceneObject* to = sinking ? bottomPos.Get() : mainPos.Get();
    // With a reference missing the routine ends at once, so whoever awaits it is not held up.
    if (!mover || !from || !to) co_return;
    // Snaps to the starting marker first, so each run covers the full distance wherever the last
    // one left the peg.
    mover->GetTransform().SetLocalPosition(from->GetTransform().LocalPosition());
    // Later items move faster: index 0 takes 0.2 seconds, index 3 takes 0.05. The index must not
    // be -1, which would divide by zero.
    engine::TweenHandle move = GetWorld()
                                   .Get<engine::TweenSystem>()
                                   .Move(mover->GetTransform(), to->GetTransform().LocalPosition(),
                                         MoveDuration(index), engine::Space::Local)
                                   .SetEase(engine::Ease::OutBack)
                                   .SetLink(Owner());
    co_await move;
}

void PoleController::DisabledInstant() {
    engine::SceneObject* mover = movePos.Get();
    engine::SceneObject* bottom = bottomPos.Get();
    if (mover && bottom) mover->GetTransform().SetLocalPosition(bottom->GetTransform().LocalPosition());
}

// A ball dropped exactly onto the top of a peg (a shooter straight above it)
// bounces straight up and down and comes to rest there for good: balls do not
// touch each other, so nothing ever knocks it off, and it never pays. The
// smallest push to one side, alternating, sends it on like any other ball.
void PoleController::NudgeIfBalanced(BallBase& ball) {
    engine::RigidBody* body = ball.rb.Get();
    if (!body) return;
    engine::Vec3 offset = ball.GetTransform().Position() - GetTransform().Position();
    // A ball below the centre, or more than 0.01 off to either side, is left alone.
    if (offset.y <= 0 || std::fabs(offset.x) > kBalancedOffset) return;
    engine::Vec2 v = body->Velocity();
    // Added to the velocity rather than replacing it, so the bounce itself is kept.
    v.x += nudgeRight_ ? kNudgeSpeed : -kNudgeSpeed;
    nudgeRight_ = !nudgeRight_;
    body->SetVelocity(v);
}

engine::Color PoleController::FlashColor() const {
    engine::ShapeRenderer* mat = CachedMat.Get();
    return mat ? mat->GetColor() : normalColor;
}

void PoleController::SetFlashColor(engine::Color color) {
    if (engine::ShapeRenderer* mat = CachedMat.Get()) mat->SetColor(color);
}

void PoleController::OnFirstFrame() {
    // Replaces any reference set earlier with the renderer found under this peg.
    CachedMat = Owner().GetComponentInChildren<engine::ShapeRenderer>(true);
}

void PoleController::OnCollisionEntered(const engine::Collision& collision) {
    BallBase* ball = FindBall(collision.collider);
    if (!ball) return;
    // Comes before the IsHit check, so a ball that bounces again during the flash still gets its
    // nudge.
    NudgeIfBalanced(*ball);
    if (IsHit) return;
    IsHit = true;
    PlayWhiteFlash(*this, kFlashIn, kFlashOut);
    auto& tweens = GetWorld().Get<engine::TweenSystem>();
    engine::Vec3 direction = ball->GetTransform().Position() - GetTransform().Position();
    float length = direction.Length();
    // Dividing by a length near zero would blow up the direction; a ball at the peg's very centre
    // gives no jolt instead.
    direction = length <= 1e-5f ? engine::Vec3::Zero() : direction / length;
    if (engine::SceneObject* root = punchRoot.Get())
        tweens.PunchPosition(root->GetTransform(), direction * kJoltStrength, kJoltDuration, 10, 1)
            .SetLink(Owner());
}

}  // namespace Project
