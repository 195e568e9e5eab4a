/*
 * Answers pointer questions about the interface and does its rectangle maths. The overloads that
 * take a UiRect first turn it into a plain rectangle through GetWorldRect, then work on numbers
 * alone. GetWorldRect writes the shared TempCorners, so these calls belong on one thread.
 */
#include "core/camera/UIHelper.h"

#include <algorithm>
#include <cmath>

#include "core/camera/CameraStatic.h"

namespace KivCore {

namespace {

// Degrees to radians as the interface maths has always used it.
constexpr float kDeg2Rad = 0.017453292f;

}  // namespace

bool UIHelper::IsMouseOverUI() {
    engine::World* world = engine::World::Current();
    return world && world->Get<engine::UiSystem>().IsPointerOverUi();
}

std::vector<engine::UiHit> UIHelper::RayCastAllMouse() {
    engine::World* world = engine::World::Current();
    if (!world) return {};
    return world->Get<engine::UiSystem>().RaycastAll(CameraStatic::PointerPosition());
}

// Turns about the origin, counter-clockwise where y points up: (1, 0) by 90 degrees gives about
// (0, 1).
engine::Vec2 UIHelper::RotatePoint(engine::Vec2 pos, float angleInDegrees) {
    float r = angleInDegrees * kDeg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {pos.x * c - pos.y * s, pos.x * s + pos.y * c};
}

// Absolute values keep both sides positive in every quadrant: 4 by 2 turned by 90 degrees gives
// about 2 by 4.
engine::Vec2 UIHelper::RotateWidthHeight(const engine::UiRect& rectTransform1, float rotationAngle) {
    engine::Vec2 size = rectTransform1.Size();
    float r = rotationAngle * kDeg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {std::fabs(c * size.x) + std::fabs(s * size.y), std::fabs(s * size.x) + std::fabs(c * size.y)};
}

// Built from two opposite corners, so it matches the element while its sides run along the world
// axes. The corners are copied out before the next call overwrites them.
engine::Rect UIHelper::GetWorldRect(const engine::UiRect& rt) {
    rt.GetWorldCorners(TempCorners.data());
    const engine::Vec3& bottomLeft = TempCorners[0];
    const engine::Vec3& topRight = TempCorners[2];
    return {bottomLeft.x, bottomLeft.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y};
}

bool UIHelper::IsOverlapping(engine::Rect a, engine::Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool UIHelper::IsOverlapping(const engine::UiRect& rectTransform1, const engine::UiRect& rectTransform2) {
    return IsOverlapping(GetWorldRect(rectTransform1), GetWorldRect(rectTransform2));
}

engine::Rect UIHelper::GetIntersection(engine::Rect rect1, engine::Rect rect2) {
    // The overlap runs from the larger start to the smaller end: 0 to 10 against 6 to 20 gives 6
    // to 10, width 4.
    float xMin = std::max(rect1.x, rect2.x);
    float xMax = std::min(rect1.XMax(), rect2.XMax());
    float yMin = std::max(rect1.y, rect2.y);
    float yMax = std::min(rect1.YMax(), rect2.YMax());
    if (xMax >= xMin && yMax >= yMin) return {xMin, yMin, xMax - xMin, yMax - yMin};
    return {};
}

// A fraction, not a figure out of 100, and dependent on argument order: a 10 by 10 first rect
// covered over 4 by 5 gives 0.2.
float UIHelper::GetOverlapPercentage(engine::Rect first, engine::Rect second) {
    float area = first.width * first.height;
    // A rect without area has nothing to cover; dividing would give NaN or infinity.
    if (!(std::fabs(area) > 0)) return 0;
    engine::Rect overlap = GetIntersection(first, second);
    return overlap.width * overlap.height / area;
}

float UIHelper::GetOverlapPercentage(const engine::UiRect& rectTransform1,
                                     const engine::UiRect& rectTransform2) {
    return GetOverlapPercentage(GetWorldRect(rectTransform1), GetWorldRect(rectTransform2));
}

bool UIHelper::IsMouseIntersectingRect(const engine::UiRect& rectTransform) {
    engine::Rect r = GetWorldRect(rectTransform);
    engine::Vec2 p = CameraStatic::PointerPosition();
    // With half-open edges, a pointer on the border shared by two neighbouring rectangles counts
    // for one of them, not both.
    return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}

}  // namespace KivCore
