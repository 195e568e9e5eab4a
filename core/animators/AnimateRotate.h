#pragma once

#include "core/animators/AnimateBase.h"
#include "engine/math/Vec.h"
#include "engine/tween/Ease.h"

namespace KivCore {

// Turns the object by `angle` degrees a second about an axis of its own space.
class AnimateRotate : public AnimateBase {
public:
    engine::Vec3 rotateVector{0, 0, 0};
    float angle = 120;
    engine::Ease ease = engine::Ease::Linear;
    AnimateUpdateType updateType = AnimateUpdateType::Normal;

    engine::Sequence PlaySequence() override;
};

}  // namespace KivCore
