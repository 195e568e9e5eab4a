/*
 * Turns elapsed time within a duration into an eased progress factor. Evaluate picks a curve from
 * a table by the number of its enumerator, and the curves can also be called directly; the elastic
 * and flash families share helpers for their wave and their steps. Time is not clamped and
 * duration is a divisor that is not tested, so callers pass a duration above zero and a time from
 * 0 to duration. Elastic and back curves may leave the range 0 to 1 on the way.
 */
#include "core/util/EaseHelper.h"

#include <cmath>
#include <string>

#include "core/util/Errors.h"

namespace KivCore {

namespace {

// Shared by three families: the overshoot of the back curves, the amplitude of the elastic ones
// and the number of steps of the flash ones. A change to it alters them all.
constexpr float kS = EaseHelper::defaultEaseOvershootOrAmplitude;
constexpr float kPiF = 3.14159265f;

// This and the next three wrappers calculate in double and narrow once, at the result.
float Pow2(float exponent) {
    return static_cast<float>(std::pow(2.0, static_cast<double>(exponent)));
}
float Sin(float x) {
    return static_cast<float>(std::sin(static_cast<double>(x)));
}
float Cos(float x) {
    return static_cast<float>(std::cos(static_cast<double>(x)));
}
float Sqrt(float x) {
    return static_cast<float>(std::sqrt(static_cast<double>(x)));
}

// Period and shift are in the same time unit as the duration, not fractions of it.
struct ElasticShape {
    float period;
    float amplitude;
    float shift;
};

ElasticShape Elastic(float duration, float periodFactor) {
    ElasticShape e{EaseHelper::defaultEasePeriod, kS, 0};
    // A period of 0 means one derived from the duration: 2 with a factor of 0.3 gives 0.6.
    if (e.period == 0) e.period = duration * periodFactor;
    // asin has no result for 1 / amplitude above 1, so a smaller amplitude is raised to 1. Its
    // shift is then a quarter period, just what the other branch gives for 1.
    if (e.amplitude < 1) {
        e.amplitude = 1;
        e.shift = e.period / 4;
    } else {
        // Chosen so that amplitude times the sine of the shift is exactly 1. That cancels the
        // constant 1 in EaseOutElastic at time 0 and lets the halves of EaseInOutElastic meet.
        e.shift = e.period / EaseHelper::TwoPi *
                  static_cast<float>(std::asin(static_cast<double>(1 / e.amplitude)));
    }
    return e;
}

// How the progress x within one step is shaped: Plain keeps x, In squares it, Out gives x * (2 -
// x), and InOut joins an accelerating half to a slowing one.
enum class FlashKind { Plain, In, Out, InOut };

// Splits the duration into n steps that rise and fall in turn, odd ones rising. If n were 4 and
// the duration 1, time 0.3 would fall in step 2, 0.05 into it; being a falling step, it becomes
// 0.2 of 0.25, a plain result of 0.8.
float FlashEase(float time, float duration, FlashKind kind) {
    const float n = kS;
    int stepIndex = static_cast<int>(std::ceil(static_cast<double>(time / duration * n)));
    float stepDuration = duration / n;
    time -= stepDuration * static_cast<float>(stepIndex - 1);
    float dir = stepIndex % 2 != 0 ? 1.0f : -1.0f;
    // Moves the time to run from minus one step up to 0, so that the sign flip below makes it
    // count down. Time 0 gives step 0, takes this road too and still comes out as 0.
    if (dir < 0) time -= stepDuration;
    time *= dir;
    float res = 0;
    switch (kind) {
        case FlashKind::Plain:
            res = time / stepDuration;
            break;
        case FlashKind::In: {
            float x = time / stepDuration;
            res = x * x;
            break;
        }
        case FlashKind::Out: {
            float x = time / stepDuration;
            res = -x * (x - 2);
            break;
        }
        case FlashKind::InOut: {
            float v = time / (stepDuration * 0.5f);
            res = v < 1 ? 0.5f * v * v : -0.5f * ((v - 1) * (v - 3) - 1);
            break;
        }
    }
    return EaseHelper::WeightedEase(n, EaseHelper::defaultEasePeriod, stepIndex, stepDuration, dir, res);
}

}  // namespace

// The position in this table is the enumerator's number, so both must keep the same order: moving
// an entry on one side alone would select another curve without an error.
const std::array<EaseHelper::EaseFunction, EaseHelper::kEaseTypeCount>& EaseHelper::EaseTypeDict() {
    static const std::array<EaseFunction, kEaseTypeCount> table{
        EaseLiner,        EaseInSine,  EaseOutSine,  EaseInOutSine,  EaseInQuad,     EaseOutQuad,
        EaseInOutQuad,    EaseInCubic, EaseOutCubic, EaseInOutCubic, EaseInQuart,    EaseOutQuart,
        EaseInOutQuart,   EaseInQuint, EaseOutQuint, EaseInOutQuint, EaseInExpo,     EaseOutExpo,
        EaseInOutExpo,    EaseInCirc,  EaseOutCirc,  EaseInOutCirc,  EaseInElastic,  EaseOutElastic,
        EaseInOutElastic, EaseInBack,  EaseOutBack,  EaseInOutBack,  EaseInBounce,   EaseOutBounce,
        EaseInOutBounce,  EaseFlash,   EaseInFlash,  EaseOutFlash,   EaseInOutFlash, DefaultEase};
    return table;
}

float EaseHelper::Evaluate(float time, float duration, KEaseTypes easeType) {
    auto index = static_cast<int32_t>(easeType);
    // Checked first because the array's operator[] does no range check of its own; a number cast
    // to the enumeration can be negative or too large.
    if (index < 0 || index >= kEaseTypeCount)
        throw KeyNotFoundError("The given key '" + std::to_string(index) +
                               "' was not present in the dictionary.");
    return EaseTypeDict()[static_cast<std::size_t>(index)](time, duration);
}

float EaseHelper::EaseLiner(float time, float duration) {
    return time / duration;
}
float EaseHelper::EaseInSine(float time, float duration) {
    // The cosine falls from 1 to 0 over a quarter turn, so the result climbs from 0 to 1, slowly
    // at first.
    return -Cos(time / duration * PiOver2) + 1;
}
float EaseHelper::EaseOutSine(float time, float duration) {
    return Sin(time / duration * PiOver2);
}
float EaseHelper::EaseInOutSine(float time, float duration) {
    return -0.5f * (Cos(kPiF * (time / duration)) - 1);
}

float EaseHelper::EaseInQuad(float time, float duration) {
    float t = time / duration;
    return t * t;
}
float EaseHelper::EaseOutQuad(float time, float duration) {
    float t = time / duration;
    // The same as 1 - (1 - t)^2, the In curve mirrored: t = 0.25 gives 0.4375.
    return -t * (t - 2);
}
float EaseHelper::EaseInOutQuad(float time, float duration) {
    // u runs from 0 to 2, one unit for each half. Both formulas give 0.5 at u = 1, so the curve
    // has no jump there; the other InOut curves built on u split the same way.
    float u = time / (duration * 0.5f);
    if (u < 1) return 0.5f * u * u;
    return -0.5f * ((u - 1) * (u - 3) - 1);
}

float EaseHelper::EaseInCubic(float time, float duration) {
    float t = time / duration;
    return t * t * t;
}
float EaseHelper::EaseOutCubic(float time, float duration) {
    // w runs from -1 to 0, which plays the cubic backwards from its end: at half time, -0.125 + 1
    // = 0.875.
    float w = time / duration - 1;
    return w * w * w + 1;
}
float EaseHelper::EaseInOutCubic(float time, float duration) {
    float u = time / (duration * 0.5f);
    if (u < 1) return 0.5f * u * u * u;
    float w = u - 2;
    return 0.5f * (w * w * w + 2);
}

float EaseHelper::EaseInQuart(float time, float duration) {
    float t = time / duration;
    return t * t * t * t;
}
float EaseHelper::EaseOutQuart(float time, float duration) {
    float w = time / duration - 1;
    // An even power loses the sign of w, so it is subtracted from 1 here, where the odd powers are
    // added: at half time, 1 - 0.0625 = 0.9375.
    return -(w * w * w * w - 1);
}
float EaseHelper::EaseInOutQuart(float time, float duration) {
    float u = time / (duration * 0.5f);
    if (u < 1) return 0.5f * u * u * u * u;
    float w = u - 2;
    return -0.5f * (w * w * w * w - 2);
}

float EaseHelper::EaseInQuint(float time, float duration) {
    float t = time / duration;
    return t * t * t * t * t;
}
float EaseHelper::EaseOutQuint(float time, float duration) {
    float w = time / duration - 1;
    return w * w * w * w * w + 1;
}
float EaseHelper::EaseInOutQuint(float time, float duration) {
    float u = time / (duration * 0.5f);
    if (u < 1) return 0.5f * u * u * u * u * u;
    float w = u - 2;
    return 0.5f * (w * w * w * w * w + 2);
}

float EaseHelper::EaseInExpo(float time, float duration) {
    // The power never reaches 0: at time 0 it would give 2^-10, about 0.001, so the start is set
    // by hand. EaseOutExpo does the same for its end, and EaseInOutExpo for both.
    if (time == 0) return 0;
    return Pow2(10 * (time / duration - 1));
}
float EaseHelper::EaseOutExpo(float time, float duration) {
    if (time == duration) return 1;
    return -Pow2(-10 * (time / duration)) + 1;
}
float EaseHelper::EaseInOutExpo(float time, float duration) {
    if (time == 0) return 0;
    if (time == duration) return 1;
    float u = time / (duration * 0.5f);
    if (u < 1) return 0.5f * Pow2(10 * (u - 1));
    return 0.5f * (-Pow2(-10 * (u - 1)) + 2);
}

float EaseHelper::EaseInCirc(float time, float duration) {
    float t = time / duration;
    // A quarter circle: t = 0.6 gives 1 - 0.8 = 0.2. Past the duration the root would be taken of
    // a negative number and give NaN.
    return -(Sqrt(1 - t * t) - 1);
}
float EaseHelper::EaseOutCirc(float time, float duration) {
    float w = time / duration - 1;
    return Sqrt(1 - w * w);
}
float EaseHelper::EaseInOutCirc(float time, float duration) {
    float u = time / (duration * 0.5f);
    if (u < 1) return -0.5f * (Sqrt(1 - u * u) - 1);
    float w = u - 2;
    return 0.5f * (Sqrt(1 - w * w) + 1);
}

float EaseHelper::EaseInElastic(float time, float duration) {
    if (time == 0) return 0;
    float t = time / duration;
    if (t == 1) return 1;
    ElasticShape e = Elastic(duration, 0.3f);
    float c = t - 1;
    // c runs from -1 to 0, so the power lets the swing grow towards the end. Multiplying c by
    // duration brings it back to the time unit of shift and period.
    return -(e.amplitude * Pow2(10 * c) * Sin((c * duration - e.shift) * TwoPi / e.period));
}
float EaseHelper::EaseOutElastic(float time, float duration) {
    if (time == 0) return 0;
    float t = time / duration;
    if (t == 1) return 1;
    ElasticShape e = Elastic(duration, 0.3f);
    return e.amplitude * Pow2(-10 * t) * Sin((t * duration - e.shift) * TwoPi / e.period) + 1;
}
float EaseHelper::EaseInOutElastic(float time, float duration) {
    if (time == 0) return 0;
    float u = time / (duration * 0.5f);
    if (u == 2) return 1;
    // The derived period is half as long again as in the one-sided curves, 0.45 of the duration.
    ElasticShape e = Elastic(duration, 0.3f * 1.5f);
    float c = u - 1;
    float wave = Sin((c * duration - e.shift) * TwoPi / e.period);
    // At u = 1 the wave is -1 / amplitude because of the shift, so this branch and the next both
    // give 0.5.
    if (u < 1) return -0.5f * (e.amplitude * Pow2(10 * c) * wave);
    return e.amplitude * Pow2(-10 * c) * wave * 0.5f + 1;
}

float EaseHelper::EaseInBack(float time, float duration) {
    float t = time / duration;
    // With a positive kS the result is below 0 while t is under kS / (kS + 1), and it is 1 at t =
    // 1 whatever kS is.
    return t * t * ((kS + 1) * t - kS);
}
float EaseHelper::EaseOutBack(float time, float duration) {
    float w = time / duration - 1;
    // The In curve mirrored, so the overshoot lies above 1, shortly before the end.
    return w * w * ((kS + 1) * w + kS) + 1;
}
float EaseHelper::EaseInOutBack(float time, float duration) {
    // Both halves must use the same r; they then meet at 0.5 for any value of it, as r cancels out
    // at u = 1.
    float r = kS * 1.525f;
    float u = time / (duration * 0.5f);
    if (u < 1) return 0.5f * (u * u * ((r + 1) * u - r));
    float w = u - 2;
    return 0.5f * (w * w * ((r + 1) * w + r) + 2);
}

float EaseHelper::EaseInBounce(float time, float duration) {
    // Plays EaseOutBounce backwards in time and upside down, so the bounces grow towards the end.
    return 1 - EaseOutBounce(duration - time, duration);
}
float EaseHelper::EaseOutBounce(float time, float duration) {
    float t = time / duration;
    // Four arcs of one parabola. 7.5625 is 2.75 squared, so the first arc reaches 1 exactly at t =
    // 1 / 2.75. Each later arc is centred on the middle of its span and raised so that it starts
    // and ends at 1: the second dips to 0.75, the third to 0.9375, the last to 0.984375.
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
float EaseHelper::EaseInOutBounce(float time, float duration) {
    // Each half plays a whole bounce at double speed and half height; the second starts at 0.5,
    // where the first ends.
    if (time < duration * 0.5f) return EaseInBounce(time * 2, duration) * 0.5f;
    return EaseOutBounce(time * 2 - duration, duration) * 0.5f + 0.5f;
}

float EaseHelper::EaseFlash(float time, float duration) {
    return FlashEase(time, duration, FlashKind::Plain);
}
float EaseHelper::EaseInFlash(float time, float duration) {
    return FlashEase(time, duration, FlashKind::In);
}
float EaseHelper::EaseOutFlash(float time, float duration) {
    return FlashEase(time, duration, FlashKind::Out);
}
float EaseHelper::EaseInOutFlash(float time, float duration) {
    return FlashEase(time, duration, FlashKind::InOut);
}

float EaseHelper::DefaultEase(float time, float duration) {
    return EaseOutQuad(time, duration);
}

// Fades a flash from step to step. The size of period is the weight of the fade and its sign the
// direction: positive weakens later steps, negative strengthens them, and 0 leaves res as it is,
// apart from the cap at 1.
float EaseHelper::WeightedEase(float overshootOrAmplitude, float period, int stepIndex,
                               float /*stepDuration*/, float dir, float res) {
    float eased = 0;
    float decimals = 0;
    int whole = static_cast<int>(overshootOrAmplitude);
    // Pairs neighbouring steps under one k, so that they are weighted alike: with 4 steps, the
    // rising 1 and the falling 2 both get 2; with 5, steps 2 and 3 both get 3.
    if (dir > 0 && whole % 2 == 0) {
        ++stepIndex;
    } else if (dir < 0 && whole % 2 != 0) {
        ++stepIndex;
    }
    auto k = static_cast<float>(stepIndex);
    if (period > 0) {
        float truncated = std::trunc(overshootOrAmplitude);
        decimals = overshootOrAmplitude - truncated;
        // The fraction of a step count such as 4.25 counts as 0.25, but for an odd whole part, as
        // in 5.25, it is turned round to 0.75.
        if (std::fmod(truncated, 2.0f) > 0) decimals = 1 - decimals;
        decimals = decimals * k / overshootOrAmplitude;
        eased = res * (overshootOrAmplitude - k) / overshootOrAmplitude;
    } else if (period < 0) {
        period = -period;
        eased = res * k / overshootOrAmplitude;
    }
    // Moves res towards eased by the weight: with 4 steps, a period of 1 and k = 2, a res of 0.8
    // becomes 0.4. The result is capped above but not below.
    res += (eased - res) * period + decimals;
    return res > 1 ? 1 : res;
}

}  // namespace KivCore
