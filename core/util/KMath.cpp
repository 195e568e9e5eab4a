/*
 * Computes range remaps, thresholds and decimal truncation, and builds arcs as a straight line
 * plus a lift. The line comes from the clamped Lerp helpers; the lift is either a parabola or a
 * pair of ease curves that EaseHelper evaluates, one for the rise and one for the fall. Vector
 * arcs interpolate their components first and then add the lift to a single axis. Nothing here
 * keeps state between calls.
 */
#include "core/util/KMath.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "core/util/Decimal.h"

namespace KivCore {

namespace {

using engine::Vec2;
using engine::Vec3;

float Clamp01(float x) {
    return std::clamp(x, 0.0f, 1.0f);
}
// Clamping t stops the result at the ends: Lerp(10, 20, 1.5) gives 20, not 25.
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
float Parabola(float height, float t) {
    return KMath::CurveMult * (height * t - height * t * t);
}

// Rises with firstEase to `height` at x = 0.5, falls back with secondEase to 0 at x = 1.
float EaseArc(float height, float x, KEaseTypes firstEase, KEaseTypes secondEase) {
    // Each half is stretched to a full ease of duration 1: x = 0.25 evaluates firstEase at 0.5,
    // and x = 0.75 evaluates secondEase at 0.5. The halves meet at `height` only if firstEase ends
    // at 1 and secondEase starts at 0.
    if (x < 0.5f) return EaseHelper::Evaluate(2 * x, 1, firstEase) * height;
    return height - EaseHelper::Evaluate((x - 0.5f) * 2, 1, secondEase) * height;
}

enum Axis { X, Y, Z };

// Works on its by-value copy, so the caller's vector is unchanged.
Vec3 LiftAxis(Vec3 v, Axis axis, float lift) {
    (axis == X ? v.x : axis == Y ? v.y : v.z) += lift;
    return v;
}

}  // namespace

// Not clamped: level 1 adds 1, level 2 adds about 0 and level 3 subtracts 1.
float KMath::OutSine(float baseValue, float currentLevel) {
    return static_cast<float>(std::sin(static_cast<double>(currentLevel * 3.14159265f * 0.5f))) + baseValue;
}

// Level 4 adds 4 + sqrt(1024) = 36. A negative level makes the root NaN.
float KMath::SquareRoot(float baseValue, float currentLevel) {
    return baseValue + currentLevel + std::sqrt(std::pow(currentLevel, 5.0f));
}

// Extrapolates outside the input range: mapping 0..10 to 100..200 turns 5 into 150 and 15 into
// 250. inMin and inMax must differ, as their difference is the divisor.
double KMath::Map(double x, double inMin, double inMax, double outMin, double outMax) {
    return (x - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

double KMath::ClampedMap(double x, double inMin, double inMax, double outMin, double outMax) {
    if (inMin < inMax) {
        if (x < inMin) return outMin;
        if (x > inMax) return outMax;
    } else {
        // A descending input range swaps the tests: with inMin 10 and inMax 0, x = 12 lies before
        // the start and yields outMin.
        if (x > inMin) return outMin;
        if (x < inMax) return outMax;
    }
    return Map(x, inMin, inMax, outMin, outMax);
}

float KMath::Step(float x, float edge) {
    return x >= edge ? 1.0f : 0.0f;
}

float KMath::SmoothStep(float x, float highEdge, float lowEdge) {
    // Needed before the fabs below, which would mirror values under the low edge: with edges 1 and
    // 5, x = -1 would give 0.5 instead of 0.
    if (x < lowEdge) return 0;
    float range = highEdge - lowEdge;
    // The ramp is linear: with edges 1 and 5, x = 3 gives 4 * 0.5 / 4 = 0.5.
    return range * Clamp01(std::fabs(x - lowEdge) / range) / range;
}

bool KMath::InSquare(float x, float minX, float minY, float width, float height) {
    return minX <= x && x < minX + width && minY <= x && x < minY + height;
}

float KMath::SmoothCurve(float start, float end, float height, float t, float multiplier) {
    // The peak is multiplier * height / 4, so a multiplier of 4 reaches `height`.
    return Lerp(start, end, t) + multiplier * (height * t - height * t * t);
}

float KMath::SmoothCurveEase(float start, float end, float height, float t, KEaseTypes firstEase,
                             KEaseTypes secondEase) {
    return Lerp(start, end, t) + EaseArc(height, t, firstEase, secondEase);
}

Vec2 KMath::SmoothCurveVector2(Vec2 start, Vec2 end, float height, float t) {
    return {Lerp(start.x, end.x, t), Lerp(start.y, end.y, t) + Parabola(height, t)};
}

Vec3 KMath::SmoothCurveX(Vec3 start, Vec3 end, float height, float t) {
    return LiftAxis(Lerp(start, end, t), X, Parabola(height, t));
}
Vec3 KMath::SmoothCurveY(Vec3 start, Vec3 end, float height, float t) {
    return LiftAxis(Lerp(start, end, t), Y, Parabola(height, t));
}
Vec3 KMath::SmoothCurveZ(Vec3 start, Vec3 end, float height, float t) {
    return LiftAxis(Lerp(start, end, t), Z, Parabola(height, t));
}

Vec3 KMath::SmoothCurveEaseX(Vec3 start, Vec3 end, float height, float t, KEaseTypes firstEase,
                             KEaseTypes secondEase) {
    return LiftAxis(Lerp(start, end, t), X, EaseArc(height, t, firstEase, secondEase));
}
Vec3 KMath::SmoothCurveEaseY(Vec3 start, Vec3 end, float height, float t, KEaseTypes firstEase,
                             KEaseTypes secondEase) {
    return LiftAxis(Lerp(start, end, t), Y, EaseArc(height, t, firstEase, secondEase));
}
Vec3 KMath::SmoothCurveEaseZ(Vec3 start, Vec3 end, float height, float t, KEaseTypes firstEase,
                             KEaseTypes secondEase) {
    return LiftAxis(Lerp(start, end, t), Z, EaseArc(height, t, firstEase, secondEase));
}

float KMath::CartesianFormula(float x, float divisionFactor, float multiplierFactor) {
    // Symmetric in x; the tangent grows without bound as x * x / divisionFactor nears pi / 2.
    return std::tan(x * x / divisionFactor) * multiplierFactor;
}

float KMath::Truncate(float value, int digits) {
    // From 2^23 up a float has no fractional places left to cut.
    if (!std::isfinite(value) || std::fabs(value) >= 8388608.0f) return value;
    std::string text = Decimal(value).ToString();
    std::size_t keep = static_cast<std::size_t>(std::max(digits, 0));
    std::size_t point = text.find('.');
    // Cuts only when there are surplus digits, since resize would otherwise pad with null
    // characters. For "1.239" and 2 digits, 5 > 4 leaves "1.23"; with 0 digits the point goes too,
    // leaving "1".
    if (point != std::string::npos && text.size() > point + 1 + keep)
        text.resize(keep == 0 ? point : point + 1 + keep);
    float result = 0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

}  // namespace KivCore
