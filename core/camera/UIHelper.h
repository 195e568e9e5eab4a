#pragma once

#include <array>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/render/Rect.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace KivCore {

// The pointer against the interface, and rectangle maths for interface
// rectangles. Rectangles of screen canvases are in picture pixels, which is
// what the pointer tests compare against.
class UIHelper {
public:
    UIHelper() = delete;

    // Whether any interface graphic is under the pointer; false without a world.
    static bool IsMouseOverUI();
    // Interface hits under the pointer, topmost first (a new list per call:
    // meant for input events, not for every frame).
    static std::vector<engine::UiHit> RayCastAllMouse();
    // The first hit, topmost first, whose object has a T; null when none.
    template <class T>
    static T* GetFirstComponentUnderMouse() {
        engine::World* world = engine::World::Current();
        return world ? world->Get<engine::UiSystem>().FirstUnderPointer<T>() : nullptr;
    }

    static engine::Vec2 RotatePoint(engine::Vec2 pos, float angleInDegrees);
    // The size of the box that holds the rect turned by the angle.
    static engine::Vec2 RotateWidthHeight(const engine::UiRect& rectTransform1, float rotationAngle);
    static engine::Rect GetWorldRect(const engine::UiRect& rt);
    // Strict: rectangles that only touch do not overlap.
    static bool IsOverlapping(const engine::UiRect& rectTransform1, const engine::UiRect& rectTransform2);
    // Share of the first rect's area covered by the second; 0 when the first has no area.
    static float GetOverlapPercentage(const engine::UiRect& rectTransform1,
                                      const engine::UiRect& rectTransform2);
    // Touching rectangles give a rectangle of zero width or height; apart, the zero rectangle.
    static engine::Rect GetIntersection(engine::Rect rect1, engine::Rect rect2);
    static bool IsOverlapping(engine::Rect a, engine::Rect b);
    static float GetOverlapPercentage(engine::Rect first, engine::Rect second);
    // Left and bottom edges inside, right and top edges outside.
    static bool IsMouseIntersectingRect(const engine::UiRect& rectTransform);

private:
    static inline std::array<engine::Vec3, 4> TempCorners{};
};

}  // namespace KivCore
