/*
 * Appends two half-length scale tweens to the base sequence, out to the target and back.
 */
#include "core/animators/AnimateScale.h"

#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"

namespace KivCore {

engine::Sequence AnimateScale::PlaySequence() {
    engine::Sequence seq = AnimateBase::PlaySequence();
    engine::TweenSystem& tweens = GetWorld().Get<engine::TweenSystem>();
    engine::Transform& t = GetTransform();
    seq.Append(tweens.Scale(t, targetScale, duration * 0.5f).SetEase(outEase));
    seq.Append(tweens.Scale(t, 1.0f, duration * 0.5f).SetEase(inEase));
    auto reset = [this] { GetTransform().SetLocalScale(engine::Vec3::One()); };
    // The reset hangs on both endings because a kill can land mid-pulse, with the object still
    // enlarged.
    seq.OnComplete(reset).OnKill(reset);
    return seq;
}

}  // namespace KivCore
