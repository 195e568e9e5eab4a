#pragma once

#include <cstdint>

namespace engine {

// Ease curves of a tween: each maps the linear progress t in [0, 1] to the
// eased progress, 0 at t = 0 and 1 at t = 1. Back and Elastic leave [0, 1] on
// the way (they overshoot); the others stay inside it.
enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// The curves as pure functions; Evaluate picks one by enumerator.
struct Easing {
    // How far Back curves swing past their ends.
    static constexpr float kBackOvershoot = 1.70158f;
    // Period of the Elastic curves, as a fraction of the tween.
    static constexpr float kElasticPeriod = 0.3f;

    static float Evaluate(Ease ease, float t);
    static const char* Name(Ease ease);

    static float Linear(float t) { return t; }
    static float InSine(float t);
    static float OutSine(float t);
    static float InOutSine(float t);
    static float InQuad(float t) { return t * t; }
    static float OutQuad(float t) { return t * (2 - t); }
    static float InOutQuad(float t);
    static float InCubic(float t) { return t * t * t; }
    static float OutCubic(float t);
    static float InOutCubic(float t);
    static float InQuart(float t) { return t * t * t * t; }
    static float OutQuart(float t);
    static float InOutQuart(float t);
    static float InQuint(float t) { return t * t * t * t * t; }
    static float OutQuint(float t);
    static float InOutQuint(float t);
    static float InExpo(float t);
    static float OutExpo(float t);
    static float InOutExpo(float t);
    static float InCirc(float t);
    static float OutCirc(float t);
    static float InOutCirc(float t);
    static float InElastic(float t);
    static float OutElastic(float t);
    static float InOutElastic(float t);
    static float InBack(float t);
    static float OutBack(float t);
    static float InOutBack(float t);
    static float InBounce(float t);
    static float OutBounce(float t);
    static float InOutBounce(float t);
};

}  // namespace engine
