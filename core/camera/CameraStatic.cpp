/*
 * Answers camera and pointer questions for the current world. Conversions go through MainCamera,
 * which caches its find, and each checks for null before using the camera.
 */
#include "core/camera/CameraStatic.h"

#include "engine/app/ProcessState.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace KivCore {

engine::Camera* CameraStatic::MainCamera() {
    engine::Camera* cached = _camera.Get();
    // A camera being destroyed can still be reachable through the reference, so it is turned away
    // here and a new one is looked up.
    if (cached && !cached->IsDestroying()) return cached;
    _camera.Reset();
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    engine::Camera* found = engine::Camera::Main(*world);
    // Only a find is cached; after a miss the next call searches again, so a camera added later is
    // picked up.
    if (found) _camera = found;
    return found;
}

engine::Vec2 CameraStatic::PointerPosition() {
    engine::World* world = engine::World::Current();
    return world ? world->Get<engine::Input>().PointerPosition() : engine::Vec2{};
}

engine::Vec3 CameraStatic::GetMouseWorldPosition() {
    engine::Camera* camera = MainCamera();
    // The near-clip distance serves as the screen point's z, which is a depth in front of the
    // camera and not a world z.
    return camera ? GetMouseWorldPositionWithZ(camera->nearClip) : engine::Vec3{};
}

engine::Vec3 CameraStatic::GetMouseWorldPositionWithZ(float z) {
    engine::Camera* camera = MainCamera();
    if (!camera) return {};
    engine::Vec2 pointer = PointerPosition();
    return camera->ScreenToWorld({pointer.x, pointer.y, z});
}

Ray CameraStatic::GetMouseRay() {
    engine::Camera* camera = MainCamera();
    if (!camera) return Ray{};
    // The engine's camera never turns: it always looks along +z.
    return Ray{GetMouseWorldPosition(), engine::Vec3::Forward()};
}

bool CameraStatic::IsPositionOnScreen(engine::Vec3 position) {
    engine::Camera* camera = MainCamera();
    return camera && camera->IsPositionOnScreen(position);
}

engine::Vec3 CameraStatic::GetUIPos(engine::Vec3 worldPos) {
    engine::Camera* camera = MainCamera();
    return camera ? camera->WorldToScreen(worldPos) : engine::Vec3{};
}

}  // namespace KivCore

ENGINE_PROCESS_STATE(1, "CameraStatic", [] { KivCore::CameraStatic::ResetProcessStateForTests(); })
