#pragma once

#include <vector>

#include "core/animators/AnimateBase.h"
#include "engine/math/Vec.h"
#include "engine/tween/Ease.h"

namespace KivCore {

// Moves the object through offsets from where it was made, one after another.
class AnimatePosition : public AnimateBase {
public:
    std::vector<engine::Vec3> moveVectors;
    engine::Ease ease = engine::Ease::Linear;
    AnimateUpdateType updateType = AnimateUpdateType::Normal;
    bool reverse = false;  // end each loop with a move back to the start

    engine::Sequence PlaySequence() override;
    void OnCreate() override;

    engine::Vec3 InitialPosition() const { return _initalVector; }

private:
    engine::Vec3 _initalVector;
};

}  // namespace KivCore
