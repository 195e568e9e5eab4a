/*
 * Counts time while enabled and fires the animator's trigger whenever a randomly drawn interval
 * has passed.
 */
#include "gameplay/effects/FX_UILight.h"

#include "core/update/UpdateManager.h"
#include "engine/io/Random.h"
#include "engine/scene/World.h"

namespace Project {

const int FX_UILight::Play = LightAnimator::ParameterId("Play");

void FX_UILight::PickTarget() {
    _targetTime = engine::Random::Default().FloatInRange(timeVector.x, timeVector.y);
}

void FX_UILight::OnEnable() {
    _timer = 0;
    // Drawn before registering, as a target still at 0 would fire on the first update.
    PickTarget();
    KivCore::UpdateManager::Register(this);
}

void FX_UILight::OnDisable() {
    KivCore::UpdateManager::Unregister(this);
}

void FX_UILight::ManagedUpdate() {
    _timer += GetWorld().GetTime().Delta();
    if (_timer < _targetTime) return;
    // Restarts from zero, so time past the target is not carried into the next interval.
    _timer = 0;
    PickTarget();
    if (auto* a = animator.Get()) a->SetTrigger(Play);
}

}  // namespace Project
