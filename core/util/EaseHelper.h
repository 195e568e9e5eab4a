#pragma once

#include <array>
#include <cstdint>

namespace KivCore {

enum class KEaseTypes : int32_t {
    Linear = 0,
    InSine = 1,
    OutSine = 2,
    InOutSine = 3,
    InQuad = 4,
    OutQuad = 5,
    InOutQuad = 6,
    InCubic = 7,
    OutCubic = 8,
    InOutCubic = 9,
    InQuart = 10,
    OutQuart = 11,
    InOutQuart = 12,
    InQuint = 13,
    OutQuint = 14,
    InOutQuint = 15,
    InExpo = 16,
    OutExpo = 17,
    InOutExpo = 18,
    InCirc = 19,
    OutCirc = 20,
    InOutCirc = 21,
    InElastic = 22,
    OutElastic = 23,
    InOutElastic = 24,
    InBack = 25,
    OutBack = 26,
    InOutBack = 27,
    InBounce = 28,
    OutBounce = 29,
    InOutBounce = 30,
    Flash = 31,
    InFlash = 32,
    OutFlash = 33,
    InOutFlash = 34,
    Default = 35,
};

// Ease curves for code that animates by hand each frame. Every curve maps
// (time, duration) to a single-precision progress value; the arithmetic is
// done in float as well, so results match other float-based easing exactly.
class EaseHelper {
public:
    using EaseFunction = float (*)(float time, float duration);
    static constexpr int kEaseTypeCount = 36;

    // Overshoot of the back curves, amplitude of the elastic curves and number
    // of flashes of the flash curves.
    static constexpr float defaultEaseOvershootOrAmplitude = 1.70158f;
    // Period of the elastic curves (0: derived from the duration) and
    // weighting of the flash curves.
    static constexpr float defaultEasePeriod = 0.0f;

    static constexpr float PiOver2 = 1.5707964f;
    static constexpr float TwoPi = 6.2831855f;
    static constexpr double Val1 = static_cast<double>(1.5707964f);
    static constexpr double Pi = static_cast<double>(3.14159265f);
    static constexpr double DoublePi = static_cast<double>(6.2831855f);
    static constexpr double Zero = 0.0;
    static constexpr double Half = 0.5;
    static constexpr double One = 1.0;
    static constexpr double Two = 2.0;
    static constexpr double Ten = 10.0;
    static constexpr float ZeroF = 0.0f;
    static constexpr float HalfF = 0.5f;
    static constexpr float OneF = 1.0f;
    static constexpr float TwoF = 2.0f;

    // Indexed by the KEaseTypes value.
    static const std::array<EaseFunction, kEaseTypeCount>& EaseTypeDict();

    // Throws KeyNotFoundError for a value outside the enumeration.
    static float Evaluate(float time, float duration, KEaseTypes easeType);

    static float EaseLiner(float time, float duration);
    static float EaseInSine(float time, float duration);
    static float EaseOutSine(float time, float duration);
    static float EaseInOutSine(float time, float duration);
    static float EaseInQuad(float time, float duration);
    static float EaseOutQuad(float time, float duration);
    static float EaseInOutQuad(float time, float duration);
    static float EaseInCubic(float time, float duration);
    static float EaseOutCubic(float time, float duration);
    static float EaseInOutCubic(float time, float duration);
    static float EaseInQuart(float time, float duration);
    static float EaseOutQuart(float time, float duration);
    static float EaseInOutQuart(float time, float duration);
    static float EaseInQuint(float time, float duration);
    static float EaseOutQuint(float time, float duration);
    static float EaseInOutQuint(float time, float duration);
    static float EaseInExpo(float time, float duration);
    static float EaseOutExpo(float time, float duration);
    static float EaseInOutExpo(float time, float duration);
    static float EaseInCirc(float time, float duration);
    static float EaseOutCirc(float time, float duration);
    static float EaseInOutCirc(float time, float duration);
    static float EaseInElastic(float time, float duration);
    static float EaseOutElastic(float time, float duration);
    static float EaseInOutElastic(float time, float duration);
    static float EaseInBack(float time, float duration);
    static float EaseOutBack(float time, float duration);
    static float EaseInOutBack(float time, float duration);
    static float EaseInBounce(float time, float duration);
    static float EaseOutBounce(float time, float duration);
    static float EaseInOutBounce(float time, float duration);
    static float EaseFlash(float time, float duration);
    static float EaseInFlash(float time, float duration);
    static float EaseOutFlash(float time, float duration);
    static float EaseInOutFlash(float time, float duration);
    static float DefaultEase(float time, float duration);

    // The weighting step shared by the flash curves; stepDuration plays no part.
    static float WeightedEase(float overshootOrAmplitude, float period, int stepIndex, float stepDuration,
                              float dir, float res);
};

}  // namespace KivCore
