#pragma once

#include <functional>

#include "core/scenes/CoverAnimator.h"
#include "core/scenes/FaderTypes.h"
#include "engine/tween/TweenHandle.h"

namespace KivCore {

class FaderManager;

// Covers and reveals the screen around scene changes, on unscaled time so it
// runs while the game is paused. Works without a fader manager too: the
// timings and callbacks are the same, there is just nothing to show.
class KFader {
public:
    KFader() = delete;

    struct FaderParams {
        float fadeInDuration = 0;
        float fadeOutDuration = 0;
        float waitDuration = 0;
        std::function<void()> fadeInFinishedAction;
        std::function<void()> fadeOutFinishedAction;
        std::function<void()> waitFinishedAction;
        FaderTypes fadeInType = FaderTypes::Default;
        FaderTypes fadeOutType = FaderTypes::Default;

        FaderParams() = default;
        FaderParams(float fadeIn, float fadeOut) : fadeInDuration(fadeIn), fadeOutDuration(fadeOut) {}

        // Instant cover, held for 0.5 s, revealed over 1 s.
        static FaderParams Default() {
            FaderParams p(0, 1);
            p.waitDuration = 0.5f;
            return p;
        }
    };

    static inline const int FadeInAnimKey = CoverAnimator::StringToHash("FadeIn");
    static inline const int FadeOutAnimKey = CoverAnimator::StringToHash("FadeOut");
    static inline const int MotionKey = CoverAnimator::StringToHash("Motion");

    static KivCore::FaderManager* FaderManager();
    static void SetFaderLayer(FaderTypes faderType);
    static void TriggerFaderAnim(int key);

    // Covers the screen over the fade-in time; the cover stays up.
    static engine::TweenHandle FadeIn(FaderTypes faderType, const FaderParams& params);
    // Reveals the screen over the fade-out time, then hides the cover.
    static engine::TweenHandle FadeOut(FaderTypes faderType, const FaderParams& params);
    // Fade-in, wait, fade-out as one sequence; a running one is killed where
    // it stands, without its remaining callbacks.
    static void Fade(FaderTypes faderType, const FaderParams& params);

    // The full fade now running (inactive when none).
    static const engine::Sequence& RunningFade() { return _fadeSeq; }
    // Tests only: forgets the running fade.
    static void ResetProcessStateForTests();

private:
    static engine::TweenHandle MakeFade(FaderTypes faderType, float duration, int trigger);

    static inline engine::Sequence _fadeSeq;
};

}  // namespace KivCore
