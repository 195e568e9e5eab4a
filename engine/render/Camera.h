#pragma once

#include "engine/math/Vec.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

// Orthographic camera looking along +z at the board in the x-y plane. Only its
// position matters: the view is centred on it and never rotates. Screen
// coordinates are picture pixels with the origin at the bottom-left; the z of a
// screen point is the depth in front of the camera (world z - camera z).
class Camera : public Component {
public:
    float orthographicSize = 5;  // half the visible height, world units
    // The narrowest view, world units: a picture narrower than that aspect
    // shows more height instead of cutting the sides. 0: none.
    float minimumViewWidth = 0;
    Color background = Color::FromHex(0x1b1f3a);
    bool isMain = true;
    float nearClip = 0.3f;

    // The first enabled camera marked main, else the first enabled camera; null if none.
    static Camera* Main(World& world);

    Vec2 ScreenSize() const;
    float PixelsPerUnit() const;
    Vec2 ViewSize() const;  // world units
    Rect ViewRect() const;  // world units

    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    // Screen point onto the plane z = worldZ.
    Vec3 ScreenToWorldOnPlane(Vec2 screen, float worldZ = 0) const;
    Vec3 WorldToViewport(Vec3 world) const;  // 0..1, origin bottom-left
    Vec3 ViewportToWorld(Vec3 viewport) const;
    // Strictly inside the view on both axes; depth is not tested.
    bool IsPositionOnScreen(Vec3 world) const;
};

}  // namespace engine
