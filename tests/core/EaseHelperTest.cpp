/*
 * Pins the easing curves in three ways: end points, a table of single values, and a
 * double-precision recomputation of the elastic curves. Checks either go through Evaluate, which
 * picks the curve from the enum value, or call a curve directly, and one test compares the two
 * routes. Where the duration is 1, the time passed in is also the fraction elapsed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/util/EaseHelper.h"
#include "core/util/Errors.h"

using KivCore::EaseHelper;
using KivCore::KEaseTypes;

namespace {

// Flash curves need not end at 1: the table below has Flash at 2 - 1.70158 = 0.29842 for t = 1.
// The range uses raw enum numbers, so renumbering KEaseTypes means changing it here too.
bool IsFlash(int type) {
    return type >= 31 && type <= 34;
}

struct EaseRow {
    KEaseTypes type;
    float t;
    float expected;
};

// Values at t of a duration of 1, from the curve definitions.
const EaseRow kEaseRows[] = {
    {KEaseTypes::Linear, 0.5f, 0.5f},         {KEaseTypes::OutQuad, 0.5f, 0.75f},
    {KEaseTypes::Default, 0.5f, 0.75f},       {KEaseTypes::InOutSine, 0.25f, 0.14644661f},
    {KEaseTypes::OutBounce, 0.5f, 0.765625f}, {KEaseTypes::InBounce, 0.5f, 0.234375f},
    {KEaseTypes::InOutBounce, 0.5f, 0.5f},    {KEaseTypes::OutBack, 0.5f, 1.0876975f},
    {KEaseTypes::InBack, 0.5f, -0.0876975f},  {KEaseTypes::InOutQuad, 0.25f, 0.125f},
    {KEaseTypes::InOutCubic, 0.75f, 0.9375f}, {KEaseTypes::OutQuart, 0.5f, 0.9375f},
    {KEaseTypes::InQuint, 0.5f, 0.03125f},    {KEaseTypes::InExpo, 0.5f, 0.03125f},
    {KEaseTypes::OutExpo, 0.5f, 0.96875f},    {KEaseTypes::InOutExpo, 0.75f, 0.984375f},
    {KEaseTypes::OutCirc, 0.5f, 0.8660254f},  {KEaseTypes::Flash, 0.5f, 0.5f * 1.70158f},
    {KEaseTypes::Flash, 1.0f, 2 - 1.70158f},  {KEaseTypes::InFlash, 1.0f, (2 - 1.70158f) * (2 - 1.70158f)},
};

// The elastic curves with the default amplitude 1.70158 (so a = s and
// q = P / 2pi * asin(1 / a)), in double precision for reference.
double ReferenceElastic(KEaseTypes type, double t) {
    const double a = 1.70158, twoPi = 2 * 3.14159265358979323846;
    if (type == KEaseTypes::InOutElastic) {
        const double p = 0.45, q = p / twoPi * std::asin(1 / a);
        // c runs from -1 to 1 and the exponent is negative on both sides of 0, so the swing is
        // widest in the middle. Both branches give 0.5 at c = 0, where a * sin(angle) is -1.
        double c = 2 * t - 1, angle = (c - q) * twoPi / p;
        return 2 * t < 1 ? -0.5 * a * std::pow(2, 10 * c) * std::sin(angle)
                         : 0.5 * a * std::pow(2, -10 * c) * std::sin(angle) + 1;
    }
    // q shifts the sine so that a * sin(-q * twoPi / p) = -1. That makes the out curve start at -1
    // + 1 = 0 and the in curve end at 1.
    const double p = 0.3, q = p / twoPi * std::asin(1 / a);
    if (type == KEaseTypes::InElastic) {
        double c = t - 1;
        return -(a * std::pow(2, 10 * c) * std::sin((c - q) * twoPi / p));
    }
    return a * std::pow(2, -10 * t) * std::sin((t - q) * twoPi / p) + 1;
}

}  // namespace

// EXPECT_FLOAT_EQ allows 4 ULPs, which around zero is next to nothing, so a curve has to return 0
// itself at the start. A leftover of 2^-10 from an exponential would fail.
TEST(EaseHelperTest, EveryCurveButFlashRunsFromZeroToOne) {
    for (int type = 0; type < EaseHelper::kEaseTypeCount; ++type) {
        if (IsFlash(type)) continue;
        // The second duration catches a curve that uses the raw time instead of time / duration,
        // which a duration of 1 cannot show.
        for (float duration : {1.0f, 2.5f}) {
            EXPECT_FLOAT_EQ(EaseHelper::Evaluate(0, duration, static_cast<KEaseTypes>(type)), 0.0f) << type;
            EXPECT_FLOAT_EQ(EaseHelper::Evaluate(duration, duration, static_cast<KEaseTypes>(type)), 1.0f)
                << type;
        }
    }
}

TEST(EaseHelperTest, CurveValues) {
    for (const EaseRow& row : kEaseRows)
        EXPECT_NEAR(EaseHelper::Evaluate(row.t, 1, row.type), row.expected, 2e-6f)
            << static_cast<int>(row.type);
}

// The times lie on both sides of 0.5, so both branches of the in-out reference are used. Each
// float t widens to double unchanged, so curve and reference see the same time.
TEST(EaseHelperTest, ElasticCurvesUseTheDefaultAmplitude) {
    for (KEaseTypes type : {KEaseTypes::InElastic, KEaseTypes::OutElastic, KEaseTypes::InOutElastic})
        for (float t : {0.1f, 0.3f, 0.5f, 0.7f, 0.95f})
            EXPECT_NEAR(EaseHelper::Evaluate(t, 1, type), ReferenceElastic(type, t), 2e-6)
                << static_cast<int>(type);
    // An amplitude of 1 would give -0.015625 and 1.015625 here.
    EXPECT_NEAR(EaseHelper::EaseInElastic(0.5f, 1), -0.05288374f, 1e-6f);
    EXPECT_NEAR(EaseHelper::EaseOutElastic(0.5f, 1), 0.97836626f, 1e-6f);
    // Scales with the duration like every other curve.
    EXPECT_FLOAT_EQ(EaseHelper::EaseOutElastic(1.0f, 2.0f), EaseHelper::EaseOutElastic(0.5f, 1.0f));
}

TEST(EaseHelperTest, InOutBounceIsContinuousAtTheMiddle) {
    EXPECT_NEAR(EaseHelper::EaseInOutBounce(0.4999f, 1), EaseHelper::EaseInOutBounce(0.5f, 1), 1e-3f);
}

// Period 0 applies no weighting: 0.8 comes back as it is and 1.3 is cut to 1. In the last case the
// target is 0.6 * 2 / 3 = 0.4, and a period of -0.5 goes half the way there from 0.6, giving 0.5.
TEST(EaseHelperTest, FlashWeightingOnlyCapsAtOneWithTheDefaultPeriod) {
    EXPECT_FLOAT_EQ(EaseHelper::WeightedEase(1.70158f, 0, 1, 0.5f, 1, 0.8f), 0.8f);
    EXPECT_FLOAT_EQ(EaseHelper::WeightedEase(1.70158f, 0, 1, 0.5f, 1, 1.3f), 1.0f);
    // A negative period blends toward res * k / n: k = 2 after the odd-count step.
    EXPECT_FLOAT_EQ(EaseHelper::WeightedEase(3.0f, -0.5f, 1, 0.5f, -1, 0.6f), 0.5f);
}

TEST(EaseHelperTest, EvaluateDispatchesByEnumValue) {
    EXPECT_FLOAT_EQ(EaseHelper::Evaluate(0.3f, 1, KEaseTypes::InSine), EaseHelper::EaseInSine(0.3f, 1));
    EXPECT_FLOAT_EQ(EaseHelper::Evaluate(0.3f, 1, KEaseTypes::InOutBack), EaseHelper::EaseInOutBack(0.3f, 1));
    EXPECT_FLOAT_EQ(EaseHelper::Evaluate(0.3f, 1, KEaseTypes::InOutFlash),
                    EaseHelper::EaseInOutFlash(0.3f, 1));
    EXPECT_FLOAT_EQ(EaseHelper::Evaluate(0.3f, 1, KEaseTypes::Default), EaseHelper::DefaultEase(0.3f, 1));
    // Numbers without a curve raise KeyNotFoundError instead of falling back to the Default curve.
    EXPECT_THROW(EaseHelper::Evaluate(0.5f, 1, static_cast<KEaseTypes>(36)), KivCore::KeyNotFoundError);
    EXPECT_THROW(EaseHelper::Evaluate(0.5f, 1, static_cast<KEaseTypes>(-1)), KivCore::KeyNotFoundError);
}

TEST(EaseHelperTest, Constants) {
    // The literal is the float nearest to pi, widened to double. The comparison is exact, so a Pi
    // held in full double precision (3.14159265...) would fail.
    EXPECT_EQ(EaseHelper::Pi, 3.1415927410125732);
    EXPECT_FLOAT_EQ(EaseHelper::PiOver2, 1.5707964f);
    EXPECT_FLOAT_EQ(EaseHelper::TwoPi, 6.2831855f);
    EXPECT_FLOAT_EQ(EaseHelper::defaultEaseOvershootOrAmplitude, 1.70158f);
}
