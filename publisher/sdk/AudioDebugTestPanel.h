#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioPlayer;
class UiButton;
}  // namespace engine

namespace Corvane_SDK {

// The mix's levels in decibels.
struct AudioConfiguration {
    float masterDb = 0, musicDb = 0, effectsDb = 0;
};

// A test panel for the sound: play music and an effect, log the levels, and
// put the mix back as it was when the panel started.
class AudioDebugTestPanel : public engine::Component {
public:
    engine::Ref<engine::UiButton> playMusicButton;
    engine::Ref<engine::UiButton> playSfxButton;
    engine::Ref<engine::UiButton> logVolumeButton;
    engine::Ref<engine::UiButton> resetAllAudioButton;
    engine::Ref<engine::AudioPlayer> musicSource;
    engine::Ref<engine::AudioPlayer> sfxSource;
    std::string musicClip;
    std::string sfxClip;
    static inline AudioConfiguration _audioConfiguration;
    float musicVolume = 1;
    float sfxVolume = 1;

    void OnFirstFrame() override;
    void PlayMusic();
    void PlaySfx();
    void LogVolumeInfo();
    void ResetAudioConfig();

private:
    static void Log(const std::string& line);
};

}  // namespace Corvane_SDK
