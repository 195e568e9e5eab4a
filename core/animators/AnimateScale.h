#pragma once

#include "core/animators/AnimateBase.h"
#include "engine/tween/Ease.h"

namespace KivCore {

// A pulse: grows to `targetScale` over half the loop and back to 1 over the
// other half; stopped or finished, the object is left at scale 1.
class AnimateScale : public AnimateBase {
public:
    float targetScale = 1.1f;
    engine::Ease outEase = engine::Ease::Linear;
    engine::Ease inEase = engine::Ease::Linear;

    engine::Sequence PlaySequence() override;
};

}  // namespace KivCore
