/*
 * Computes the ease curves and picks one through a table indexed by enumerator. Evaluate and Name
 * read the same row, so a new curve needs its enumerator, its function and a row at the matching
 * position. The in-out curves join two half-size curves at t = 0.5, where both give 0.5. Only some
 * curves guard against t outside [0, 1], so callers should keep it in range.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kPiF = 3.14159265358979323846f;

}  // namespace

float Easing::InSine(float t) {
    return 1 - std::cos(t * kPiF * 0.5f);
}
float Easing::OutSine(float t) {
    return std::sin(t * kPiF * 0.5f);
}
float Easing::InOutSine(float t) {
    return -0.5f * (std::cos(kPiF * t) - 1);
}

// Two parabolas mirrored about the middle: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float Easing::InOutQuad(float t) {
    return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}

float Easing::OutCubic(float t) {
    float u = 1 - t;
    return 1 - u * u * u;
}
float Easing::InOutCubic(float t) {
    // The factor 4 brings the first half to 0.5 at t = 0.5 (4 * 0.125). The fourth and fifth
    // powers need 8 and 16 for the same reason.
    if (t < 0.5f) return 4 * t * t * t;
    float u = 1 - t;
    return 1 - 4 * u * u * u;
}

float Easing::OutQuart(float t) {
    float u = 1 - t;
    return 1 - u * u * u * u;
}
float Easing::InOutQuart(float t) {
    if (t < 0.5f) return 8 * t * t * t * t;
    float u = 1 - t;
    return 1 - 8 * u * u * u * u;
}

float Easing::OutQuint(float t) {
    float u = 1 - t;
    return 1 - u * u * u * u * u;
}
float Easing::InOutQuint(float t) {
    if (t < 0.5f) return 16 * t * t * t * t * t;
    float u = 1 - t;
    return 1 - 16 * u * u * u * u * u;
}

// The exponential curves are pinned to their ends, which the formula only nears.
float Easing::InExpo(float t) {
    // Unpinned, t = 0 would give 2^-10, about 0.001.
    return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
}
// Only the upper end needs pinning, as t = 0 already gives 1 - 2^0 = 0.
float Easing::OutExpo(float t) {
    return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
}
float Easing::InOutExpo(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10) : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
}

float Easing::InCirc(float t) {
    // The clamp at 0 keeps a t slightly past 1 from giving sqrt a negative number, and so NaN.
    return 1 - std::sqrt(std::fmax(0.0f, 1 - t * t));
}
float Easing::OutCirc(float t) {
    float u = t - 1;
    return std::sqrt(std::fmax(0.0f, 1 - u * u));
}
float Easing::InOutCirc(float t) {
    if (t < 0.5f) return 0.5f * (1 - std::sqrt(std::fmax(0.0f, 1 - 4 * t * t)));
    float u = -2 * t + 2;
    return 0.5f * (std::sqrt(std::fmax(0.0f, 1 - u * u)) + 1);
}

float Easing::InElastic(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // A quarter-period shift puts the sine at -1 when t = 1, so the negated product ends at
    // exactly 1.
    const float s = kElasticPeriod / 4;
    return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - s) * 2 * kPiF / kElasticPeriod);
}
float Easing::OutElastic(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float s = kElasticPeriod / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPiF / kElasticPeriod) + 1;
}
float Easing::InOutElastic(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // u runs from -1 to 1 and the period is stretched to 0.45. At u = 0 the sine is -1, so both
    // branches meet at 0.5.
    const float p = kElasticPeriod * 1.5f;
    const float s = p / 4;
    float u = 2 * t - 1;
    if (u < 0) return -0.5f * std::pow(2.0f, 10 * u) * std::sin((u - s) * 2 * kPiF / p);
    return 0.5f * std::pow(2.0f, -10 * u) * std::sin((u - s) * 2 * kPiF / p) + 1;
}

float Easing::InBack(float t) {
    const float s = kBackOvershoot;
    // Negative until t reaches s / (s + 1), about 0.63, with a lowest value near -0.1.
    return t * t * ((s + 1) * t - s);
}
float Easing::OutBack(float t) {
    const float s = kBackOvershoot;
    float u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}
float Easing::InOutBack(float t) {
    // Each half is scaled by 0.5, which would shrink the swing; the larger s brings it back to
    // about 0.1, as in InBack.
    const float s = kBackOvershoot * 1.525f;
    if (t < 0.5f) {
        float u = 2 * t;
        return 0.5f * (u * u * ((s + 1) * u - s));
    }
    float u = 2 * t - 2;
    return 0.5f * (u * u * ((s + 1) * u + s) + 2);
}

float Easing::OutBounce(float t) {
    // n is d squared, so the first arc reaches 1 at t = 1 / d. Each later arc shifts t to its own
    // middle and adds its lowest value: at t = 2 / d the second gives 0.25 + 0.75 = 1.
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float Easing::InBounce(float t) {
    return 1 - OutBounce(1 - t);
}
float Easing::InOutBounce(float t) {
    return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * (1 + OutBounce(2 * t - 1));
}

namespace {

// One row of kCurves. Leaving a row out still compiles: the later ones shift and the last entry
// holds null pointers.
struct Entry {
    float (*fn)(float);
    const char* name;
};

// In enumerator order.
constexpr Entry kCurves[kEaseCount] = {
    {Easing::Linear, "Linear"},
    {Easing::InSine, "InSine"},
    {Easing::OutSine, "OutSine"},
    {Easing::InOutSine, "InOutSine"},
    {Easing::InQuad, "InQuad"},
    {Easing::OutQuad, "OutQuad"},
    {Easing::InOutQuad, "InOutQuad"},
    {Easing::InCubic, "InCubic"},
    {Easing::OutCubic, "OutCubic"},
    {Easing::InOutCubic, "InOutCubic"},
    {Easing::InQuart, "InQuart"},
    {Easing::OutQuart, "OutQuart"},
    {Easing::InOutQuart, "InOutQuart"},
    {Easing::InQuint, "InQuint"},
    {Easing::OutQuint, "OutQuint"},
    {Easing::InOutQuint, "InOutQuint"},
    {Easing::InExpo, "InExpo"},
    {Easing::OutExpo, "OutExpo"},
    {Easing::InOutExpo, "InOutExpo"},
    {Easing::InCirc, "InCirc"},
    {Easing::OutCirc, "OutCirc"},
    {Easing::InOutCirc, "InOutCirc"},
    {Easing::InElastic, "InElastic"},
    {Easing::OutElastic, "OutElastic"},
    {Easing::InOutElastic, "InOutElastic"},
    {Easing::InBack, "InBack"},
    {Easing::OutBack, "OutBack"},
    {Easing::InOutBack, "InOutBack"},
    {Easing::InBounce, "InBounce"},
    {Easing::OutBounce, "OutBounce"},
    {Easing::InOutBounce, "InOutBounce"},
};

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    auto i = static_cast<int>(ease);
    // A value cast from outside the enum, such as 31, falls back to linear here and in Name.
    return i >= 0 && i < kEaseCount ? kCurves[i].fn(t) : t;
}

const char* Easing::Name(Ease ease) {
    auto i = static_cast<int>(ease);
    return i >= 0 && i < kEaseCount ? kCurves[i].name : "Linear";
}

}  // namespace engine
