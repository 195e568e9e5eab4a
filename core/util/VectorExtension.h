/*
 * Small vector helpers that take their vectors by value and return new ones, so the arguments are
 * never changed. Besides replacing or shifting one coordinate, they pick the nearest of several
 * points and project a point onto an axis or a line.
 */
#pragma once

#include "engine/math/Vec.h"

namespace KivCore {

class VectorExtension {
public:
    using Vec2 = engine::Vec2;
    using Vec3 = engine::Vec3;

    static Vec2 XY(Vec3 v) { return {v.x, v.y}; }
    static Vec3 WithX(Vec3 v, float value) { return {value, v.y, v.z}; }
    static Vec3 WithY(Vec3 v, float value) { return {v.x, value, v.z}; }
    static Vec3 WithZ(Vec3 v, float value) { return {v.x, v.y, value}; }
    static Vec2 WithX(Vec2 v, float value) { return {value, v.y}; }
    static Vec2 WithY(Vec2 v, float value) { return {v.x, value}; }
    static Vec3 WithZ(Vec2 v, float z) { return {v.x, v.y, z}; }
    static Vec3 WithAddX(Vec3 v, float value) { return {v.x + value, v.y, v.z}; }
    static Vec3 WithAddY(Vec3 v, float value) { return {v.x, v.y + value, v.z}; }
    static Vec3 WithAddZ(Vec3 v, float value) { return {v.x, v.y, v.z + value}; }
    static Vec2 WithAddX(Vec2 v, float value) { return {v.x + value, v.y}; }
    static Vec2 WithAddY(Vec2 v, float value) { return {v.x, v.y + value}; }

    // The nearest of `otherPositions` (first of equally near ones); the zero
    // vector for an empty sequence.
    template <class Range>
    static Vec3 GetClosest(Vec3 position, const Range& otherPositions) {
        Vec3 best{};
        bool any = false;
        float bestDistance = 0;
        for (const Vec3& other : otherPositions) {
            // Squared lengths sort the same way as lengths and save the square root.
            float d = (other - position).SqrLength();
            // `any` lets the first element in whatever its distance, as bestDistance starts at 0;
            // the strict comparison keeps the earlier of two equals.
            if (!any || d < bestDistance) {
                best = other;
                bestDistance = d;
                any = true;
            }
        }
        return best;
    }

    // Projects onto the axis through the origin: axis (0,2,0) and point (3,4,0) give (0,4,0). Pass
    // isNormalized as true only for a unit vector; here it would give (0,16,0), off by the squared
    // length.
    static Vec3 NearestPointOnAxis(Vec3 axisDirection, Vec3 point, bool isNormalized) {
        if (!isNormalized) axisDirection = axisDirection.Normalized();
        return axisDirection * Vec3::Dot(point, axisDirection);
    }

    // Measures from pointOnLine and adds it back: direction (0,1,0) through (1,0,0) with point
    // (3,4,0) gives (1,4,0).
    static Vec3 NearestPointOnLine(Vec3 lineDirection, Vec3 point, Vec3 pointOnLine, bool isNormalized) {
        if (!isNormalized) lineDirection = lineDirection.Normalized();
        return pointOnLine + lineDirection * Vec3::Dot(point - pointOnLine, lineDirection);
    }
};

}  // namespace KivCore
