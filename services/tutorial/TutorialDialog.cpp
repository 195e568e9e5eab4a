#include "services/tutorial/TutorialDialog.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace KivExtras {
namespace {

// A fading wobble of the speaker's scale: one random offset per vibrato step
// along the strength, each weaker than the last, ending on the start.
struct ShakePath {
    engine::Vec3 start;
    std::vector<engine::Vec3> offsets;

    engine::Vec3 At(float t) const {
        float x = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(offsets.size() - 1);
        size_t k = std::min(static_cast<size_t>(x), offsets.size() - 2);
        return start + engine::Vec3::Lerp(offsets[k], offsets[k + 1], x - static_cast<float>(k));
    }
};

std::shared_ptr<ShakePath> MakeShake(engine::Vec3 start, float duration, engine::Vec3 strength, int vibrato,
                                     float randomness) {
    auto path = std::make_shared<ShakePath>();
    path->start = start;
    int points = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    path->offsets.assign(static_cast<size_t>(points) + 1, engine::Vec3{});
    uint32_t seed = 0x2545f491u;
    auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    // The direction flips each step, bent by up to `randomness` degrees; along
    // a single axis that is a swing of random reach to alternating sides.
    float sign = 1;
    for (int k = 1; k < points; ++k) {
        float fade = 1.0f - static_cast<float>(k) / static_cast<float>(points);
        float bend = std::cos((next() * 2 - 1) * randomness * engine::kDegToRad);
        float reach = (0.5f + 0.5f * next()) * bend * fade * sign;
        path->offsets[static_cast<size_t>(k)] = strength * reach;
        sign = -sign;
    }
    return path;
}

}  // namespace

void TutorialDialog::Play(const std::string& text, const std::string& clip) {
    if (root) root->SetActive(true);
    if (dialogText) dialogText->SetText(text);
    if (!audioSource) return;
    if (clip.empty()) {
        StopAudio();
        audioSource->SetEnabled(false);
        return;
    }
    // A line without a voice switches the source off; a voiced line after it
    // must be heard again.
    audioSource->SetEnabled(true);
    auto& audio = GetWorld().Get<engine::AudioSystem>();
    const engine::Sound* sound = audio.FindSound(clip);
    if (!sound) {
        engine::Log::Warning("Dialog clip not found: " + clip);
        return;
    }
    StopAudio();
    audioSource->sound = clip;
    audioSource->PlayOnce(*sound);
    voiceClip_ = clip;
    voiceEnds_ = GetWorld().GetTime().UnscaledNow() + sound->DurationSeconds();
    ShakeSpeaker(sound->DurationSeconds());
}

void TutorialDialog::ShakeSpeaker(float duration) {
    if (!speakerRoot) return;
    engine::SceneObject* speaker = speakerRoot.Get();
    auto path = MakeShake(speaker->GetTransform().LocalScale(), duration, kShakeStrength, kShakeVibrato,
                          kShakeRandomness);
    engine::Ref<engine::SceneObject> target = speaker;
    _speakerTween = engine::Tweens::Value(0, 1, duration,
                                          [target, path](float t) {
                                              if (target) target->GetTransform().SetLocalScale(path->At(t));
                                          })
                        .SetEase(engine::Ease::Linear)
                        .SetLink(speaker)
                        .OnComplete([target] {
                            if (target) target->GetTransform().SetLocalScale({1, 1, 1});
                        });
}

void TutorialDialog::StopAudio() {
    if (_speakerTween.IsActive()) _speakerTween.Kill(true);
    if (audioSource) audioSource->Stop();
    if (!voiceClip_.empty()) {
        // A one-shot cannot be stopped by its player; forgetting the sound
        // halts every voice of it, and the next play prepares it again.
        if (IsVoicePlaying()) GetWorld().Get<engine::AudioSystem>().Backend().Forget(voiceClip_);
        voiceClip_.clear();
    }
}

bool TutorialDialog::IsVoicePlaying() const {
    return !voiceClip_.empty() && GetWorld().GetTime().UnscaledNow() < voiceEnds_;
}

void TutorialDialog::Hide() {
    StopAudio();
    if (root) root->SetActive(false);
}

}  // namespace KivExtras
