#pragma once

#include "core/update/KComponentTransformBase.h"
#include "engine/math/Vec.h"

namespace KivCore {

// Turns its target about an axis of the target's own space.
class KTransformRotator : public KComponentTransformBase {
public:
    engine::Vec3 rotateVector = engine::Vec3::Up();
    float value = 120;  // degrees per second

    void OnComponentActivated() override {}
    void OnComponentDeActivated() override {}
    void OnComponentTicked(float delta) override;
};

}  // namespace KivCore
