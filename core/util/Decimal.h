#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace KivCore {

// An exact base-10 number: a 96-bit magnitude, a sign and a scale of 0 to 28
// decimal places. Amounts are formatted through it so that the digits shown
// are the decimal digits the amount has, never a binary approximation of them.
class Decimal {
public:
    __extension__ using Magnitude = unsigned __int128;
    static constexpr int kMaxScale = 28;

    constexpr Decimal() = default;
    template <std::signed_integral T>
    constexpr Decimal(T value)
        : magnitude_(value < 0 ? static_cast<Magnitude>(-(static_cast<long long>(value) + 1)) + 1
                               : static_cast<Magnitude>(value)),
          negative_(value < 0) {}
    template <std::unsigned_integral T>
    constexpr Decimal(T value) : magnitude_(value) {}
    // Kept to the 7 significant digits a float carries (1.1f becomes 1.1, not
    // 1.10000002384); non-finite and oversized values saturate, NaN gives 0.
    Decimal(float value);
    // Kept to 15 significant digits, with the same saturation.
    Decimal(double value);

    // Plain decimal text: optional sign, digits, optional point and digits,
    // optional exponent. Throws ArgumentError on anything else.
    static Decimal Parse(std::string_view text);
    static Decimal FromParts(Magnitude magnitude, int scale, bool negative);
    static Decimal MaxValue();
    static Decimal PowerOfTen(int exponent);

    Magnitude UnscaledMagnitude() const { return magnitude_; }
    int Scale() const { return scale_; }
    bool IsNegative() const { return negative_; }
    bool IsZero() const { return magnitude_ == 0; }

    // Largest integer not greater than the value.
    Decimal Floor() const;
    Decimal Negated() const { return FromParts(magnitude_, scale_, !negative_); }

    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    // Exact when the quotient fits in 28 places; otherwise rounded half to even.
    friend Decimal operator/(const Decimal& a, const Decimal& b);

    friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
        return Compare(a, b) <=> 0;
    }

    // Invariant text with every place the scale holds: "-12.50", "0.005", "1000".
    std::string ToString() const;
    // The same text appended to `out`, with no string of its own.
    void AppendTo(std::string& out) const;

private:
    static int Compare(const Decimal& a, const Decimal& b);
    static int CompareMagnitude(const Decimal& a, const Decimal& b);

    Magnitude magnitude_ = 0;
    int scale_ = 0;
    bool negative_ = false;
};

}  // namespace KivCore
