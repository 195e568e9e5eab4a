#pragma once

#include <algorithm>

#include "engine/math/Vec.h"

namespace engine {

// Axis-aligned rectangle with its origin at the bottom-left corner (y grows
// upwards, as in the world and on the screen).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    static constexpr Rect FromMinMax(Vec2 min, Vec2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    // Half-open on the far edges, so neighbouring rectangles never both claim a point.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    // The point at normalised coordinates (0,0 bottom-left, 1,1 top-right).
    constexpr Vec2 PointAt(Vec2 n) const { return {x + width * n.x, y + height * n.y}; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
