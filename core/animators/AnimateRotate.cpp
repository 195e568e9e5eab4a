#include "core/animators/AnimateRotate.h"

#include <memory>

#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"

namespace KivCore {

engine::Sequence AnimateRotate::PlaySequence() {
    engine::Sequence seq = AnimateBase::PlaySequence();
    seq.SetUnscaled(updateType == AnimateUpdateType::Unscaled);
    auto last = std::make_shared<float>(0);
    // A turn always lasts one second, whatever the loop's duration says.
    engine::TweenHandle turn = GetWorld().Get<engine::TweenSystem>().Value(0, 1, 1, [this, last](float v) {
        float degrees = (v - *last) * angle;
        *last = v;
        // No axis, no turn (an axis of zero length has no rotation about it).
        if (rotateVector.SqrLength() <= 0 || degrees == 0) return;
        engine::Transform& t = GetTransform();
        t.SetLocalRotation(t.LocalRotation() * engine::Quat::AngleAxis(degrees, rotateVector));
    });
    seq.Append(turn.SetEase(ease));
    seq.OnStepComplete([last] { *last = 0; });
    return seq;
}

}  // namespace KivCore
