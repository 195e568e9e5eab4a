/*
 * Pins KMath's curve, mapping, step and truncation results to values worked out by hand. Vector
 * results go through ExpectVec, which compares each component with float tolerance, while the Map
 * cases compare doubles. The curve tests use simple end points, so the straight-line part and the
 * lift added to it can be told apart in the expected result.
 */
#include <gtest/gtest.h>

#include "core/util/KMath.h"

using engine::Vec2;
using engine::Vec3;
using KivCore::KEaseTypes;
using KivCore::KMath;

namespace {
void ExpectVec(Vec3 actual, Vec3 expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
}
}  // namespace

TEST(KMathTest, SmoothCurvesLiftOnlyTheirAxisAndKeepFallingPastTheEnd) {
    Vec3 a{0, 0, 0}, b{10, 0, 0};
    // The lift is height * 4 * t * (1 - t), so at t = 0.5 it equals the height. At t = 1.5 the
    // straight part is held at b, but the lift goes on to 2 * 4 * 1.5 * -0.5 = -6.
    ExpectVec(KMath::SmoothCurveY(a, b, 2, 0.5f), {5, 2, 0});
    ExpectVec(KMath::SmoothCurveY(a, b, 2, 1.5f), {10, -6, 0});
    ExpectVec(KMath::SmoothCurveX(a, b, 2, 0.5f), {7, 0, 0});
    ExpectVec(KMath::SmoothCurveZ(a, b, 2, -0.5f), {0, 0, -6});
    Vec2 v = KMath::SmoothCurveVector2({0, 1}, {4, 1}, 3, 0.5f);
    EXPECT_FLOAT_EQ(v.x, 2);
    EXPECT_FLOAT_EQ(v.y, 4);
    // The last argument replaces the default factor of 4: 5 + 2 * 8 * 0.25 = 9.
    EXPECT_FLOAT_EQ(KMath::SmoothCurve(0, 10, 2, 0.5f, 8), 9);
}

TEST(KMathTest, EasedArcRisesToHeightAndReturns) {
    Vec3 a{0, 0, 0}, b{0, 0, 10};
    ExpectVec(KMath::SmoothCurveEaseY(a, b, 3, 0.5f, KEaseTypes::InSine, KEaseTypes::OutSine), {0, 3, 5});
    ExpectVec(KMath::SmoothCurveEaseY(a, b, 3, 1.0f, KEaseTypes::InSine, KEaseTypes::OutSine), {0, 0, 10});
    // The first ease covers the rising half and the second the falling half, each with its own 0
    // to 1 progress. So t = 0.25 is halfway up, and t = 0.75 below is halfway down, giving 1.5.
    EXPECT_FLOAT_EQ(KMath::SmoothCurveEase(0, 0, 3, 0.25f, KEaseTypes::InSine, KEaseTypes::OutSine),
                    KivCore::EaseHelper::EaseInSine(0.5f, 1) * 3);
    EXPECT_FLOAT_EQ(KMath::SmoothCurveEase(0, 0, 3, 0.75f, KEaseTypes::Linear, KEaseTypes::Linear), 1.5f);
    ExpectVec(KMath::SmoothCurveEaseX(a, b, 1, 0.5f, KEaseTypes::Linear, KEaseTypes::Linear), {1, 0, 5});
    ExpectVec(KMath::SmoothCurveEaseZ(a, b, 1, 0.5f, KEaseTypes::Linear, KEaseTypes::Linear), {0, 0, 6});
}

TEST(KMathTest, MapsAndSteps) {
    EXPECT_DOUBLE_EQ(KMath::Map(5, 0, 10, 100, 200), 150);
    EXPECT_DOUBLE_EQ(KMath::ClampedMap(-1, 0, 10, 100, 200), 100);
    EXPECT_DOUBLE_EQ(KMath::ClampedMap(11, 0, 10, 100, 200), 200);
    // A reversed input range clamps the other way round.
    EXPECT_DOUBLE_EQ(KMath::ClampedMap(12, 10, 0, 100, 200), 100);
    EXPECT_DOUBLE_EQ(KMath::ClampedMap(-3, 10, 0, 100, 200), 200);
    EXPECT_DOUBLE_EQ(KMath::ClampedMap(5, 10, 0, 100, 200), 150);
    EXPECT_FLOAT_EQ(KMath::Step(1, 1), 1);
    EXPECT_FLOAT_EQ(KMath::Step(0.9f, 1), 0);
    EXPECT_FLOAT_EQ(KMath::SmoothStep(5, 10, 0), 0.5f);
    EXPECT_FLOAT_EQ(KMath::SmoothStep(-1, 10, 0), 0);
    EXPECT_FLOAT_EQ(KMath::SmoothStep(20, 10, 0), 1);
}

TEST(KMathTest, InSquareTestsTheOneValueOnBothRanges) {
    EXPECT_TRUE(KMath::InSquare(1, 0, 0, 2, 2));
    // Here 1 is within the first range but below the second lower bound of 1.5. In the next case 2
    // sits on the first upper bound, which is exclusive.
    EXPECT_FALSE(KMath::InSquare(1, 0, 1.5f, 2, 2));
    EXPECT_FALSE(KMath::InSquare(2, 0, 0, 2, 5));
}

TEST(KMathTest, SmallFormulas) {
    EXPECT_FLOAT_EQ(KMath::OutSine(1, 1), 2);
    EXPECT_FLOAT_EQ(KMath::SquareRoot(1, 4), 37);
    EXPECT_FLOAT_EQ(KMath::CartesianFormula(0, 3, 5), 0);
    EXPECT_FLOAT_EQ(KMath::CartesianFormula(1, 4, 2), 2 * std::tan(0.25f));
    EXPECT_FLOAT_EQ(KMath::CurveMult, 4);
}

TEST(KMathTest, TruncateCutsDecimalPlaces) {
    // The float nearest 0.29 lies slightly below it, so cutting its exact binary value would give
    // 0.28.
    EXPECT_FLOAT_EQ(KMath::Truncate(0.29f, 2), 0.29f);
    EXPECT_FLOAT_EQ(KMath::Truncate(1.239f, 2), 1.23f);
    EXPECT_FLOAT_EQ(KMath::Truncate(-1.239f, 1), -1.2f);
    EXPECT_FLOAT_EQ(KMath::Truncate(5.5f, 0), 5);
    // A negative number of places acts like zero places.
    EXPECT_FLOAT_EQ(KMath::Truncate(5.5f, -3), 5);
    // Scaling by 100 gives 1e11, which does not fit a 32-bit integer, yet the value must come back
    // unchanged.
    EXPECT_FLOAT_EQ(KMath::Truncate(1e9f, 2), 1e9f);
}
