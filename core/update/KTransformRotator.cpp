/*
 * Multiplying on the right applies the step in the target's own axes; a value of 120 and a delta
 * of 0.5 turn it 60 degrees.
 */
#include "core/update/KTransformRotator.h"

namespace KivCore {

void KTransformRotator::OnComponentTicked(float delta) {
    engine::Transform& target = TargetTransform();
    target.SetLocalRotation(target.LocalRotation() * engine::Quat::AngleAxis(value * delta, rotateVector));
}

}  // namespace KivCore
