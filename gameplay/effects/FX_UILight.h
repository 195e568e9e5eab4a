#pragma once

#include "core/update/IUpdateable.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "gameplay/effects/LightAnimator.h"

namespace Project {

// A light of the interface that blinks at random intervals.
class FX_UILight : public engine::Component, public KivCore::IUpdateable {
public:
    static const int Play;

    engine::Ref<LightAnimator> animator;
    engine::Vec2 timeVector{5, 15};  // shortest and longest seconds between blinks
    float _timer = 0;
    float _targetTime = 0;

    void OnEnable() override;
    void OnDisable() override;
    void ManagedUpdate() override;

private:
    void PickTarget();
};

}  // namespace Project
