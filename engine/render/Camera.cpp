/*
 * Maps between world units, picture pixels and 0..1 viewport coordinates for a camera that never
 * rotates. The conversions read the picture size from the world's Display and the camera's
 * position on each call, so no result is kept that a move or a new size could make stale.
 * PixelsPerUnit holds the one scale that the view size and the conversions share, and the viewport
 * functions go through the screen ones.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/render/Display.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

Camera* Camera::Main(World& world) {
    Camera* first = nullptr;
    for (Camera* c : world.FindAll<Camera>()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (c->isMain) return c;
        if (!first) first = c;
    }
    return first;
}

Vec2 Camera::ScreenSize() const {
    return GetWorld().Get<Display>().PictureSize();
}

float Camera::PixelsPerUnit() const {
    float size = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
    Vec2 screen = ScreenSize();
    float ppu = screen.y / (2 * size);
    // The smaller scale wins, so both the height and the minimum width fit. A 540 x 960 picture
    // with size 5 gives 96; a minimum width of 9 lowers it to 60, a view of 9 x 16 units.
    if (minimumViewWidth > 0) ppu = std::min(ppu, screen.x / minimumViewWidth);
    return ppu;
}

Vec2 Camera::ViewSize() const {
    return ScreenSize() / PixelsPerUnit();
}

Rect Camera::ViewRect() const {
    Vec2 size = ViewSize();
    Vec2 c = GetTransform().Position().XY();
    return {c.x - size.x * 0.5f, c.y - size.y * 0.5f, size.x, size.y};
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    Vec3 cam = GetTransform().Position();
    float ppu = PixelsPerUnit();
    Vec2 half = ScreenSize() * 0.5f;
    return {half.x + (world.x - cam.x) * ppu, half.y + (world.y - cam.y) * ppu, world.z - cam.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    Vec3 cam = GetTransform().Position();
    float ppu = PixelsPerUnit();
    Vec2 half = ScreenSize() * 0.5f;
    return {cam.x + (screen.x - half.x) / ppu, cam.y + (screen.y - half.y) / ppu, cam.z + screen.z};
}

Vec3 Camera::ScreenToWorldOnPlane(Vec2 screen, float worldZ) const {
    // ScreenToWorld adds the camera's z back, so the depth is passed relative to it.
    return ScreenToWorld({screen.x, screen.y, worldZ - GetTransform().Position().z});
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    Vec3 s = WorldToScreen(world);
    Vec2 size = ScreenSize();
    return {s.x / size.x, s.y / size.y, s.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
    Vec2 size = ScreenSize();
    return ScreenToWorld({viewport.x * size.x, viewport.y * size.y, viewport.z});
}

bool Camera::IsPositionOnScreen(Vec3 world) const {
    Vec3 v = WorldToViewport(world);
    return v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1;
}

}  // namespace engine
