#pragma once

#include "core/camera/Ray.h"
#include "engine/math/Vec.h"
#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"

namespace KivCore {

// The main camera and the pointer of the running world, and conversions between
// the world, the viewport and the screen. Screen points are picture pixels with
// the origin at the bottom-left; a screen point's z is the depth in front of
// the camera. Without a world or a main camera every conversion answers with a
// zero vector (and IsPositionOnScreen with false) rather than failing.
class CameraStatic {
public:
    CameraStatic() = delete;

    // Cached until its camera is destroyed; then the world's current main camera.
    static engine::Camera* MainCamera();

    // The pointer in picture pixels; zero without a world.
    static engine::Vec2 PointerPosition();

    // World point under the pointer at the main camera's near-clip distance.
    static engine::Vec3 GetMouseWorldPosition();
    // World point under the pointer at depth z in front of the camera.
    static engine::Vec3 GetMouseWorldPositionWithZ(float z);
    // From the near-clip point under the pointer along the camera's view.
    static Ray GetMouseRay();
    // Viewport point strictly inside (0, 1) on both axes; depth is not tested.
    static bool IsPositionOnScreen(engine::Vec3 position);
    // Screen point of a world point (z = depth in front of the camera).
    static engine::Vec3 GetUIPos(engine::Vec3 worldPos);

    // Tests only: forgets the cached camera.
    static void ResetProcessStateForTests() { _camera.Reset(); }

private:
    static inline engine::Ref<engine::Camera> _camera;
};

}  // namespace KivCore
