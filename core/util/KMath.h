#pragma once

#include "core/util/EaseHelper.h"
#include "engine/math/Vec.h"

namespace KivCore {

// Scalar and vector formulas, chiefly the arcs that lift a flying object above
// the straight line between two points. In every arc the straight part clamps
// t to [0, 1] while the lift does not, so past t = 1 the object stays put
// horizontally but keeps dropping below the end point.
class KMath {
public:
    // Makes the parabolic lift reach exactly `height` at t = 0.5.
    static constexpr float CurveMult = 4.0f;

    static float OutSine(float baseValue, float currentLevel);
    static float SquareRoot(float baseValue, float currentLevel);
    static double Map(double x, double inMin, double inMax, double outMin, double outMax);
    static double ClampedMap(double x, double inMin, double inMax, double outMin, double outMax);
    static float Step(float x, float edge);
    // Note the order: the high edge comes before the low edge.
    static float SmoothStep(float x, float highEdge, float lowEdge);
    // The one value x is tested against both ranges.
    static bool InSquare(float x, float minX, float minY, float width, float height);

    static float SmoothCurve(float start, float end, float height, float t, float multiplier);
    static float SmoothCurveEase(float start, float end, float height, float t, KEaseTypes firstEase,
                                 KEaseTypes secondEase);
    static engine::Vec2 SmoothCurveVector2(engine::Vec2 start, engine::Vec2 end, float height, float t);
    static engine::Vec3 SmoothCurveX(engine::Vec3 start, engine::Vec3 end, float height, float t);
    static engine::Vec3 SmoothCurveY(engine::Vec3 start, engine::Vec3 end, float height, float t);
    static engine::Vec3 SmoothCurveZ(engine::Vec3 start, engine::Vec3 end, float height, float t);
    static engine::Vec3 SmoothCurveEaseX(engine::Vec3 start, engine::Vec3 end, float height, float t,
                                         KEaseTypes firstEase, KEaseTypes secondEase);
    static engine::Vec3 SmoothCurveEaseY(engine::Vec3 start, engine::Vec3 end, float height, float t,
                                         KEaseTypes firstEase, KEaseTypes secondEase);
    static engine::Vec3 SmoothCurveEaseZ(engine::Vec3 start, engine::Vec3 end, float height, float t,
                                         KEaseTypes firstEase, KEaseTypes secondEase);

    static float CartesianFormula(float x, float divisionFactor, float multiplierFactor);
    // Cuts `value` toward zero to `digits` decimal places of its shortest
    // decimal form (0.29 stays 0.29, not 0.28); negative digits count as 0.
    static float Truncate(float value, int digits);
};

}  // namespace KivCore
