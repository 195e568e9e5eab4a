#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "core/util/Decimal.h"

using KivCore::Decimal;

namespace {

// What a double or float becomes by way of its text: the rounding to 15 or 7
// significant digits every conversion is defined by.
Decimal ThroughText(double value, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, value);
    return Decimal::Parse(buf);
}

void ExpectSame(const Decimal& got, const Decimal& want, const std::string& what) {
    EXPECT_EQ(got.UnscaledMagnitude(), want.UnscaledMagnitude()) << what;
    EXPECT_EQ(got.Scale(), want.Scale()) << what;
    EXPECT_EQ(got.IsNegative(), want.IsNegative()) << what;
}

}  // namespace

// Whole numbers take a shorter road than the rest; both must land on the very
// value (places included) the text gives.
TEST(DecimalTest, WholeAndFractionalNumbersConvertAsTheirTextDoes) {
    const double doubles[] = {1,
                              -1,
                              7,
                              123,
                              100,
                              1e14,
                              999999999999999.0,
                              -999999999999999.0,
                              1e15,
                              4503599627370496.0,
                              12345678901234567.0,
                              0.5,
                              -2.25,
                              1e-7,
                              123.456,
                              1e300,
                              -0.0};
    for (double v : doubles) ExpectSame(Decimal(v), ThroughText(v, 15), "double " + std::to_string(v));
    const float floats[] = {1, -1, 42, 9999999, -9999999, 1e7f, 16777216, 0.1f, 1.1f, 3.5f, 1e20f};
    for (float v : floats) ExpectSame(Decimal(v), ThroughText(v, 7), "float " + std::to_string(v));

    std::mt19937_64 random(20261230);
    for (int i = 0; i < 20000; ++i) {
        int digits = 1 + static_cast<int>(random() % 16);
        double v = std::trunc(std::ldexp(static_cast<double>(random() >> 11), -53) * std::pow(10.0, digits));
        if (random() & 1) v = -v;
        ExpectSame(Decimal(v), ThroughText(v, 15), "double " + std::to_string(v));
        float f = static_cast<float>(std::trunc(v / std::pow(10.0, std::max(0, digits - 8))));
        ExpectSame(Decimal(f), ThroughText(f, 7), "float " + std::to_string(f));
    }
}
