/*
 * Builds a chain of equal moves whose targets are all measured from the position stored at
 * creation, so offsets don't add up.
 */
#include "core/animators/AnimatePosition.h"

#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"

namespace KivCore {

void AnimatePosition::OnCreate() {
    _initalVector = GetTransform().Position();
}

engine::Sequence AnimatePosition::PlaySequence() {
    engine::Sequence seq = AnimateBase::PlaySequence();
    // Leaves before the division below, which needs at least one offset.
    if (moveVectors.empty()) return seq;
    // Items play on their sequence's clock, so the update mode is the sequence's.
    seq.SetUnscaled(updateType == AnimateUpdateType::Unscaled);
    engine::TweenSystem& tweens = GetWorld().Get<engine::TweenSystem>();
    // A duration of 2 with 4 offsets gives 0.5 s each; the reverse move adds another 0.5 s.
    const float step = duration / static_cast<float>(moveVectors.size());
    for (const engine::Vec3& offset : moveVectors)
        seq.Append(tweens.Move(GetTransform(), _initalVector + offset, step).SetEase(ease));
    if (reverse) seq.Append(tweens.Move(GetTransform(), _initalVector, step).SetEase(ease));
    return seq;
}

}  // namespace KivCore
