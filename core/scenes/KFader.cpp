/*
 * Builds screen fades from tweens that run Motion from 0 to 1, with the trigger deciding whether
 * that covers or reveals. Fade chains cover, wait and reveal in one sequence and keeps it in
 * _fadeSeq, so a new fade can stop the previous one. FadeIn and FadeOut used alone are not tracked
 * there.
 */
#include "core/scenes/KFader.h"

#include "core/scenes/FaderManager.h"
#include "engine/app/ProcessState.h"
#include "engine/tween/Tweens.h"

namespace KivCore {

namespace {

// Does nothing when the manager or animator is gone, so the tween can keep running to its
// callbacks.
void SetMotion(float value) {
    KivCore::FaderManager* manager = KFader::FaderManager();
    CoverAnimator* animator = manager ? manager->FaderAnimator() : nullptr;
    if (animator) animator->SetFloat(KFader::MotionKey, value);
}

void SetCoverActive(bool active) {
    KivCore::FaderManager* manager = KFader::FaderManager();
    engine::SceneObject* root = manager ? manager->FaderRoot() : nullptr;
    if (root) root->SetActive(active);
}

}  // namespace

KivCore::FaderManager* KFader::FaderManager() {
    return KivCore::FaderManager::Instance.Get();
}

void KFader::SetFaderLayer(FaderTypes faderType) {
    if (KivCore::FaderManager* manager = FaderManager()) manager->SetFaderLayer(faderType);
}

void KFader::TriggerFaderAnim(int key) {
    KivCore::FaderManager* manager = FaderManager();
    CoverAnimator* animator = manager ? manager->FaderAnimator() : nullptr;
    if (animator) animator->SetTrigger(key);
}

void KFader::ResetProcessStateForTests() {
    _fadeSeq.Kill(false);
    _fadeSeq = engine::Sequence();
}

// The cover is reached through the manager's instance at every step rather
// than held: the tween may outlive it, and the callbacks must still run so a
// scene change never waits on a cover that is gone.
engine::TweenHandle KFader::MakeFade(FaderTypes faderType, float duration, int trigger) {
    return engine::Tweens::Value(0, 1, duration, [](float v) { SetMotion(v); })
        .SetUnscaled()
        .OnStart([faderType, trigger] {
            // The setup waits for the tween's start because in a sequence the fade-out is built
            // together with the fade-in. Done at build time, its trigger would replace the FadeIn
            // one before the cover had appeared.
            SetFaderLayer(faderType);
            TriggerFaderAnim(trigger);
            SetCoverActive(true);
            // Motion still holds the last fade's end value, 1, which would read as opaque for a
            // fade-in and clear for a fade-out. Resetting it in the same callback starts the fade
            // from the right end.
            SetMotion(0);
        });
}

engine::TweenHandle KFader::FadeIn(FaderTypes faderType, const FaderParams& params) {
    return MakeFade(faderType, params.fadeInDuration, FadeInAnimKey)
        .OnComplete([done = params.fadeInFinishedAction] {
            if (done) done();
        });
}

engine::TweenHandle KFader::FadeOut(FaderTypes faderType, const FaderParams& params) {
    return MakeFade(faderType, params.fadeOutDuration, FadeOutAnimKey)
        .OnComplete([done = params.fadeOutFinishedAction] {
            // The action runs before the cover is deactivated, so it still finds the cover root
            // active.
            if (done) done();
            SetCoverActive(false);
        });
}

void KFader::Fade(FaderTypes faderType, const FaderParams& params) {
    SetFaderLayer(faderType);
    _fadeSeq.Kill(false);
    engine::TweenSystem* tweens = engine::Tweens::System();
    // Without a tween system nothing is scheduled, and none of the callbacks in params run.
    if (!tweens) return;
    _fadeSeq = tweens->CreateSequence();
    _fadeSeq.SetUnscaled();
    // For FaderParams::Default() the steps take 0, 0.5 and 1 s, so the wait action fires at 0.5 s
    // and the fade-out action at 1.5 s.
    _fadeSeq.Append(FadeIn(faderType, params));
    _fadeSeq.AppendInterval(params.waitDuration);
    _fadeSeq.AppendCallback([done = params.waitFinishedAction] {
        if (done) done();
    });
    _fadeSeq.Append(FadeOut(faderType, params));
}

}  // namespace KivCore

ENGINE_PROCESS_STATE(1, "KFader", [] { KivCore::KFader::ResetProcessStateForTests(); })
