#pragma once

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <cmath>

#include "engine/math/Vec.h"

// Conversions between the engine's types and Box2D's, for the physics sources only.
namespace engine::physics_detail {

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

// Angle about z of a rotation, in radians within (-pi, pi]. Exact for rotations
// about z alone; for tilted objects it is the twist about z.
inline float AngleZ(Quat q) {
    float a = 2.0f * std::atan2(q.z, q.w);
    if (a > kPi) a -= 2.0f * kPi;
    if (a <= -kPi) a += 2.0f * kPi;
    return a;
}

inline Quat RotationZ(float radians) {
    float h = 0.5f * radians;
    return {0, 0, std::sin(h), std::cos(h)};
}

// The same rotation from the cosine and sine a Box2D body keeps, without
// trigonometry: written back for every moving body every step. The half angle
// comes from whichever of its cosine and sine is the larger, for precision.
inline Quat RotationZ(const b2Rot& r) {
    if (r.c >= 0) {
        float w = std::sqrt(0.5f * (1 + r.c));
        return {0, 0, r.s / (2 * w), w};
    }
    float z = std::copysign(std::sqrt(0.5f * (1 - r.c)), r.s);
    return {0, 0, z, r.s / (2 * z)};
}

inline Vec2 Rotate(Vec2 v, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace engine::physics_detail
