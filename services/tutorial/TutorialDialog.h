#pragma once

#include <string>

#include "engine/audio/AudioPlayer.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/UiLabel.h"
#include "services/tutorial/TextTypewriter.h"

namespace KivExtras {

// The speech box of a tutorial task: a line of text, an optional voice clip
// (the name of one of the engine's sounds), and a speaker picture that
// wobbles while the voice plays. Only its task calls it.
class TutorialDialog : public engine::Component {
public:
    static constexpr engine::Vec3 kShakeStrength{0, 0.05f, 0};
    static constexpr int kShakeVibrato = 1;
    static constexpr float kShakeRandomness = 10;

    engine::Ref<engine::SceneObject> root;
    engine::Ref<engine::UiLabel> dialogText;
    // Types out whatever is set on dialogText; the dialog never calls it.
    engine::Ref<TextTypewriter> textAnimator;
    engine::Ref<engine::AudioPlayer> audioSource;
    engine::Ref<engine::SceneObject> speakerRoot;

    // An empty clip shows the line without a voice.
    void Play(const std::string& text, const std::string& clip);
    void StopAudio();
    void Hide();

    // The voice line started by the last Play and neither stopped nor over.
    bool IsVoicePlaying() const;
    bool IsShaking() const { return _speakerTween.IsActive(); }

private:
    void ShakeSpeaker(float duration);

    engine::TweenHandle _speakerTween;
    std::string voiceClip_;
    double voiceEnds_ = 0;
};

}  // namespace KivExtras
