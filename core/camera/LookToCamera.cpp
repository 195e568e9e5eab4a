/*
 * Copies the main camera's rotation onto the object in the late-update pass, which it joins when
 * enabled and leaves when disabled. While there is no camera, rotation and spin stay unchanged.
 */
#include "core/camera/LookToCamera.h"

#include <cmath>

#include "core/camera/CameraStatic.h"
#include "core/update/UpdateManager.h"
#include "engine/scene/World.h"

namespace KivCore {

engine::Camera* LookToCamera::Camera() const {
    return CameraStatic::MainCamera();
}

void LookToCamera::OnEnable() {
    UpdateManager::Register(static_cast<ILateUpdateable*>(this));
}

void LookToCamera::OnDisable() {
    UpdateManager::Unregister(static_cast<ILateUpdateable*>(this));
}

void LookToCamera::ManagedLateUpdate() {
    if (!_transform) _transform = &GetTransform();
    engine::Camera* camera = Camera();
    if (!camera) return;
    engine::Quat facing = camera->GetTransform().Rotation();
    if (rotateAround) {
        // Wrapped so the angle stays small however long it runs: 350 plus a 20-degree step gives
        // 10.
        _spinDegrees = std::fmod(_spinDegrees + rotateSpeed * GetWorld().GetTime().Delta(), 360.0f);
        facing = facing * engine::Quat::AngleAxis(_spinDegrees, rotateAxis);
    }
    _transform->SetRotation(facing);
}

}  // namespace KivCore
