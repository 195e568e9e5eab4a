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

namespace {

// Orders two non-negative decimals by their text: whole digits by count and
// then digit by digit, then the places, padded to one length.
int CompareByText(const Decimal& a, const Decimal& b) {
    auto split = [](const Decimal& d) {
        std::string text = d.ToString();
        size_t point = text.find('.');
        std::string whole = text.substr(0, point);
        std::string places = point == std::string::npos ? "" : text.substr(point + 1);
        whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
        return std::pair{whole, places};
    };
    auto [wa, pa] = split(a);
    auto [wb, pb] = split(b);
    if (wa.size() != wb.size()) return wa.size() < wb.size() ? -1 : 1;
    if (int c = wa.compare(wb)) return c < 0 ? -1 : 1;
    pa.resize(std::max(pa.size(), pb.size()), '0');
    pb.resize(pa.size(), '0');
    int c = pa.compare(pb);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

int Order(const Decimal& a, const Decimal& b) {
    return a < b ? -1 : a > b ? 1 : 0;
}

}  // namespace

// Comparisons take a short road when the scales are close; near and far
// scales, the largest magnitudes and equal values written with more places
// must all order as their digits do.
TEST(DecimalTest, ComparisonOrdersAsTheDigitsDo) {
    const Decimal::Magnitude max96 = (Decimal::Magnitude(1) << 96) - 1;
    struct Case {
        Decimal a, b;
        int want;  // the order of a against b
    };
    const Case cases[] = {
        {Decimal::FromParts(150, 2, false), Decimal::FromParts(15, 1, false), 0},  // 1.50 and 1.5
        {Decimal::FromParts(999999, 3, false), Decimal(1000), -1},                 // just under a threshold
        {Decimal::FromParts(max96, 0, false), Decimal::FromParts(max96, 9, false),
         1},  // nine apart, at the top
        {Decimal::FromParts(max96, 10, false), Decimal::FromParts(max96, 0, false), -1},  // ten apart
        // Ten places apart, where raising the coarser one past 128 bits would wrap it to almost nothing.
        {Decimal::FromParts(Decimal::Magnitude(-1) / 10000000000 + 1, 0, false),
         Decimal::FromParts(max96, 10, false), 1},
        {Decimal::FromParts(1, 28, false), Decimal(0), 1},
        {Decimal::FromParts(10000000000, 10, false), Decimal(1), 0},            // equal, ten places apart
        {Decimal::FromParts(1000000000, 9, false), Decimal(1), 0},              // equal, nine apart
        {Decimal::FromParts(5, 1, true), Decimal::FromParts(25, 2, true), -1},  // -0.5 and -0.25
        {Decimal(-3), Decimal(2), -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Order(c.a, c.b), c.want) << c.a.ToString() << " against " << c.b.ToString();
        EXPECT_EQ(Order(c.b, c.a), -c.want) << c.b.ToString() << " against " << c.a.ToString();
    }

    std::mt19937_64 random(20261231);
    for (int i = 0; i < 20000; ++i) {
        auto make = [&] {
            Decimal::Magnitude m = (Decimal::Magnitude(random()) << 32) ^ random();
            m &= max96 >> (random() % 96);
            return Decimal::FromParts(m, static_cast<int>(random() % 29), false);
        };
        Decimal a = make(), b = make();
        // A quarter of the pairs: the same value with up to 12 more places.
        int more = static_cast<int>(random() % 13);
        Decimal::Magnitude factor = 1;
        for (int k = 0; k < more; ++k) factor *= 10;
        if (random() % 4 == 0 && a.Scale() + more <= 28 && a.UnscaledMagnitude() <= max96 / factor)
            b = Decimal::FromParts(a.UnscaledMagnitude() * factor, a.Scale() + more, false);
        EXPECT_EQ(Order(a, b), CompareByText(a, b)) << a.ToString() << " against " << b.ToString();
    }
}

namespace {

std::string DigitsOf(Decimal::Magnitude m) {
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
        m /= 10;
    } while (m != 0);
    return digits;
}

// The text of a value divided by 10^k: the point moves k places left, and
// the places that adds are dropped where they are trailing zeros.
std::string PointMovedLeft(const Decimal& a, int k) {
    std::string digits = DigitsOf(a.UnscaledMagnitude());
    int places = a.Scale() + k;
    while (places > a.Scale() && digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        --places;
    }
    if (a.IsZero()) places = a.Scale();
    if (static_cast<int>(digits.size()) <= places) digits.insert(0, places + 1 - digits.size(), '0');
    if (places > 0) digits.insert(digits.size() - places, ".");
    return (a.IsNegative() ? "-" : "") + digits;
}

// The text of the largest whole number not above a value.
std::string FloorText(const Decimal& a) {
    std::string digits = DigitsOf(a.UnscaledMagnitude());
    if (static_cast<int>(digits.size()) <= a.Scale()) digits.insert(0, a.Scale() + 1 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - a.Scale());
    bool fraction = digits.find_first_not_of('0', whole.size()) != std::string::npos;
    if (a.IsNegative() && fraction) {
        int i = static_cast<int>(whole.size()) - 1;
        for (; i >= 0 && whole[i] == '9'; --i) whole[i] = '0';
        if (i < 0)
            whole.insert(whole.begin(), '1');
        else
            ++whole[i];
    }
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    return (a.IsNegative() && whole != "0" ? "-" : "") + whole;
}

}  // namespace

// Shortening an amount divides it by 10^k, which takes a road of its own;
// its text, and the text of every value and its floor, must be what the
// digits say, in 64 bits and past them.
TEST(DecimalTest, DividingByPowersOfTenAndFlooringFollowTheDigits) {
    struct Case {
        Decimal a;
        int k;
        const char* quotient;
    };
    const Case cases[] = {
        {Decimal(3810), 3, "3.81"},  {Decimal(12000), 3, "12"},
        {Decimal(0), 3, "0"},        {Decimal::FromParts(150, 2, false), 3, "0.0015"},
        {Decimal(-2500), 3, "-2.5"}, {Decimal::FromParts(100, 2, false), 1, "0.10"},
        {Decimal(7), 0, "7"},        {Decimal(1), 19, "0.0000000000000000001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ((c.a / Decimal::PowerOfTen(c.k)).ToString(), c.quotient)
            << c.a.ToString() << " / 10^" << c.k;

    const Decimal::Magnitude max96 = (Decimal::Magnitude(1) << 96) - 1;
    std::mt19937_64 random(20261229);
    for (int i = 0; i < 20000; ++i) {
        Decimal::Magnitude m = (Decimal::Magnitude(random()) << 32) ^ random();
        m &= max96 >> (random() % 96);
        if (random() % 8 == 0) m *= 1000;  // trailing zeros to drop
        int scale = static_cast<int>(random() % 29);
        Decimal a = Decimal::FromParts(std::min(m, max96), scale, random() & 1);
        int k = static_cast<int>(random() % 20);
        EXPECT_EQ(a.Floor().ToString(), FloorText(a)) << a.ToString();
        if (a.Scale() + k > Decimal::kMaxScale) continue;
        Decimal q = a / Decimal::PowerOfTen(k);
        EXPECT_EQ(q.ToString(), PointMovedLeft(a, k)) << a.ToString() << " / 10^" << k;
    }
}
