#pragma once

#include "core/update/IUpdateable.h"
#include "engine/math/Vec.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace KivCore {

// A billboard: takes on the main camera's orientation after the frame's
// regular updates, and optionally spins about an axis of its own.
class LookToCamera : public engine::Component, public ILateUpdateable {
public:
    bool rotateAround = false;
    float rotateSpeed = 120;  // degrees per second
    engine::Vec3 rotateAxis = engine::Vec3::Up();

    engine::Camera* Camera() const;

    void OnEnable() override;
    void OnDisable() override;
    void ManagedLateUpdate() override;

private:
    engine::Transform* _transform = nullptr;
    // The spin so far: the camera's orientation is taken afresh every frame,
    // so the spin is kept here or it would never build up.
    float _spinDegrees = 0;
};

}  // namespace KivCore
