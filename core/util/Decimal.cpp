#include "core/util/Decimal.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "core/util/Errors.h"

namespace KivCore {

namespace {

using Magnitude = Decimal::Magnitude;

constexpr Magnitude kMaxMagnitude = (Magnitude(1) << 96) - 1;

constexpr Magnitude Pow10(int n) {
    Magnitude p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

// 10^0 to 10^19, every power of ten a 64-bit number holds.
constexpr int kPowers64 = 20;
constexpr auto kPowersOfTen64 = [] {
    std::array<uint64_t, kPowers64> powers{};
    uint64_t p = 1;
    for (auto& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}();

// The k of a divisor that is 10^k with no places, or -1.
int PowerOfTenExponent(Magnitude m, int scale) {
    if (scale != 0 || m > std::numeric_limits<uint64_t>::max()) return -1;
    for (int k = 0; k < kPowers64; ++k)
        if (kPowersOfTen64[k] == static_cast<uint64_t>(m)) return k;
    return -1;
}

// Drops `digits` trailing places of a magnitude, rounding half to even.
Magnitude DropDigits(Magnitude m, int digits) {
    if (digits <= 0) return m;
    Magnitude divisor = Pow10(digits);
    Magnitude q = m / divisor, r = m % divisor;
    Magnitude half = divisor / 2;
    if (r > half || (r == half && (q & 1) != 0)) ++q;
    return q;
}

// Rescales to `scale` places; only ever raises the scale of a value that fits.
bool TryRaiseScale(Magnitude& m, int from, int to) {
    for (int s = from; s < to; ++s) {
        if (m > kMaxMagnitude / 10) return false;
        m *= 10;
    }
    return true;
}

Decimal FromFloating(double value, int significantDigits) {
    // A whole number with no more digits than are kept comes out of the text
    // below as itself, with no places. Most numbers shown are such (payouts,
    // balances, experience), and they need no formatting to get there.
    if (value != 0 && std::fabs(value) < static_cast<double>(Pow10(significantDigits)) &&
        value == std::trunc(value))
        return Decimal(static_cast<long long>(value));
    if (std::isnan(value)) return Decimal();
    if (std::isinf(value) || std::fabs(value) >= 7.9228162514264337593543950335e28)
        return value < 0 ? Decimal::MaxValue().Negated() : Decimal::MaxValue();
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", significantDigits - 1, value);
    return Decimal::Parse(buf);
}

}  // namespace

Decimal::Decimal(float value) : Decimal(FromFloating(value, 7)) {}
Decimal::Decimal(double value) : Decimal(FromFloating(value, 15)) {}

Decimal Decimal::FromParts(Magnitude magnitude, int scale, bool negative) {
    // Keep the number representable: surplus places are rounded away.
    if (scale > kMaxScale) {
        magnitude = DropDigits(magnitude, scale - kMaxScale);
        scale = kMaxScale;
    }
    while (magnitude > kMaxMagnitude && scale > 0) {
        magnitude = DropDigits(magnitude, 1);
        --scale;
    }
    while (scale < 0) {
        if (!TryRaiseScale(magnitude, scale, scale + 1)) {
            magnitude = kMaxMagnitude;
            scale = 0;
            break;
        }
        ++scale;
    }
    if (magnitude > kMaxMagnitude) magnitude = kMaxMagnitude;
    Decimal d;
    d.magnitude_ = magnitude;
    d.scale_ = scale;
    d.negative_ = negative && magnitude != 0;
    return d;
}

Decimal Decimal::MaxValue() {
    return FromParts(kMaxMagnitude, 0, false);
}

Decimal Decimal::PowerOfTen(int exponent) {
    return exponent >= 0 ? FromParts(Pow10(exponent), 0, false) : FromParts(1, -exponent, false);
}

Decimal Decimal::Parse(std::string_view text) {
    auto fail = [&]() -> Decimal {
        throw ArgumentError("Not a decimal number: '" + std::string(text) + "'");
    };
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    Magnitude m = 0;
    int scale = 0;
    int dropped = 0;  // integer digits beyond what the magnitude can hold
    bool anyDigit = false, afterPoint = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c == '.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        anyDigit = true;
        if (m <= (std::numeric_limits<Magnitude>::max() - 9) / 10 / 1000) {
            m = m * 10 + static_cast<unsigned>(c - '0');
            if (afterPoint) ++scale;
        } else if (!afterPoint) {
            ++dropped;
        }
    }
    if (!anyDigit) return fail();
    int exponent = 0;
    bool hasExponent = false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        hasExponent = true;
        ++i;
        bool expNegative = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) expNegative = text[i++] == '-';
        if (i >= text.size()) return fail();
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            exponent = exponent * 10 + (text[i] - '0');
            if (exponent > 1000) return fail();
        }
        if (expNegative) exponent = -exponent;
    }
    if (i != text.size()) return fail();
    scale -= exponent + dropped;
    // Trailing zeros that only an exponent produced are not places the value holds.
    while (hasExponent && scale > 0 && m != 0 && m % 10 == 0) {
        m /= 10;
        --scale;
    }
    return FromParts(m, scale, negative);
}

Decimal Decimal::Floor() const {
    // Most amounts fit in 64 bits, where dividing is one instruction rather
    // than a call into the 128-bit routines.
    if (magnitude_ <= std::numeric_limits<uint64_t>::max() && scale_ < kPowers64) {
        const auto m = static_cast<uint64_t>(magnitude_);
        const uint64_t divisor = kPowersOfTen64[scale_];
        uint64_t whole = m / divisor;
        if (negative_ && m % divisor != 0) ++whole;
        return FromParts(whole, 0, negative_);
    }
    Magnitude divisor = Pow10(scale_);
    Magnitude whole = magnitude_ / divisor;
    bool hasFraction = magnitude_ % divisor != 0;
    if (negative_ && hasFraction) ++whole;
    return FromParts(whole, 0, negative_);
}

int Decimal::CompareMagnitude(const Decimal& a, const Decimal& b) {
    // Scales up to nine places apart compare by raising the coarser one: 96
    // bits times 10^9 still fits in 128, and no 128-bit division is needed.
    // Amounts compared against round thresholds take this road.
    const int apart = a.scale_ - b.scale_;
    if (apart >= -9 && apart <= 9) {
        Magnitude ma = apart < 0 ? a.magnitude_ * kPowersOfTen64[-apart] : a.magnitude_;
        Magnitude mb = apart > 0 ? b.magnitude_ * kPowersOfTen64[apart] : b.magnitude_;
        return ma < mb ? -1 : ma > mb ? 1 : 0;
    }
    Magnitude da = Pow10(a.scale_), db = Pow10(b.scale_);
    Magnitude wa = a.magnitude_ / da, wb = b.magnitude_ / db;
    if (wa != wb) return wa < wb ? -1 : 1;
    Magnitude fa = (a.magnitude_ % da) * Pow10(kMaxScale - a.scale_);
    Magnitude fb = (b.magnitude_ % db) * Pow10(kMaxScale - b.scale_);
    if (fa != fb) return fa < fb ? -1 : 1;
    return 0;
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
    if (a.negative_ != b.negative_) return a.negative_ ? -1 : 1;
    int c = CompareMagnitude(a, b);
    return a.negative_ ? -c : c;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    Magnitude ma = a.magnitude_, mb = b.magnitude_;
    int sa = a.scale_, sb = b.scale_;
    // Align on the finer scale; when that would not fit, round the finer one.
    while (sa != sb) {
        Magnitude& coarse = sa < sb ? ma : mb;
        int& coarseScale = sa < sb ? sa : sb;
        int& fineScale = sa < sb ? sb : sa;
        Magnitude& fine = sa < sb ? mb : ma;
        if (TryRaiseScale(coarse, coarseScale, coarseScale + 1)) {
            ++coarseScale;
        } else {
            fine = DropDigits(fine, 1);
            --fineScale;
        }
    }
    if (a.negative_ == b.negative_) return Decimal::FromParts(ma + mb, sa, a.negative_);
    if (ma >= mb) return Decimal::FromParts(ma - mb, sa, a.negative_);
    return Decimal::FromParts(mb - ma, sa, b.negative_);
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    return a + b.Negated();
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    if (b.IsZero()) throw InvalidOperationError("Attempted to divide by zero.");
    // Amounts are shortened by dividing by 10^k: that only moves the point.
    // The long division below stops at the first exact place not before a's
    // own, so the places the move adds past those are dropped when zero.
    if (int k = PowerOfTenExponent(b.magnitude_, b.scale_); k >= 0 && a.scale_ + k <= Decimal::kMaxScale) {
        Magnitude m = a.magnitude_;
        int scale = a.scale_ + k;
        while (scale > a.scale_ && m != 0 && m % 10 == 0) {
            m /= 10;
            --scale;
        }
        if (m == 0) scale = a.scale_;
        return Decimal::FromParts(m, scale, a.negative_ != b.negative_);
    }
    Magnitude q = a.magnitude_ / b.magnitude_, r = a.magnitude_ % b.magnitude_;
    int scale = a.scale_ - b.scale_;
    // One more place as long as the digit it brings still fits in 96 bits:
    // a quotient of 29 digits keeps its last one.
    while (r != 0 && scale < Decimal::kMaxScale) {
        Magnitude next = q * 10 + (r * 10) / b.magnitude_;
        if (next > kMaxMagnitude) break;
        q = next;
        r = (r * 10) % b.magnitude_;
        ++scale;
    }
    if (r != 0) {
        Magnitude twice = r * 2;
        if (twice > b.magnitude_ || (twice == b.magnitude_ && (q & 1) != 0)) ++q;
    }
    return Decimal::FromParts(q, scale, a.negative_ != b.negative_);
}

std::string Decimal::ToString() const {
    std::string text;
    AppendTo(text);
    return text;
}

void Decimal::AppendTo(std::string& out) const {
    // 39 digits of a 128-bit magnitude, or 28 places and the whole digit,
    // plus the point and the sign.
    char buffer[48];
    char* end = buffer + sizeof buffer;
    char* p = end;
    auto write = [&](auto m) {
        int written = 0;
        do {
            *--p = static_cast<char>('0' + static_cast<int>(m % 10));
            m /= 10;
            if (++written == scale_) *--p = '.';
        } while (m != 0 || written <= scale_);
    };
    // Digits of a number that fits in 64 bits come without 128-bit division.
    if (magnitude_ <= std::numeric_limits<uint64_t>::max())
        write(static_cast<uint64_t>(magnitude_));
    else
        write(magnitude_);
    if (negative_) *--p = '-';
    out.append(p, static_cast<std::size_t>(end - p));
}

}  // namespace KivCore
