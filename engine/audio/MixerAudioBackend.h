#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Plays through SDL2_mixer: mixer channel 0 is kept for the music, the rest
// play effects side by side. Only one can be open at a time.
class MixerAudioBackend final : public AudioBackend {
public:
    static constexpr int kEffectVoices = 16;

    // Opens the default audio device; null with the reason in *error when
    // there is none (no sound card, no server, a bad SDL_AUDIODRIVER).
    static std::unique_ptr<MixerAudioBackend> Open(std::string* error);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    bool HasDevice() const override { return true; }
    void Forget(const std::string& soundName) override;
    // One-shots the mixer is sounding right now.
    int EffectsSounding() const;

protected:
    void DoPlayOnce(AudioChannel channel, const Sound& sound, float volume) override;
    void DoStartMusic(const Sound& sound, bool loop, float volume) override;
    void DoStopMusic() override;
    void DoSetChannelGain(AudioChannel channel, float gain) override;

private:
    MixerAudioBackend() = default;
    struct Prepared {
        std::vector<unsigned char> bytes;  // device format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* Chunk(const Sound& sound);
    void ApplyVolume(int mixerChannel);

    int frequency_ = 0;
    unsigned short format_ = 0;
    int channels_ = 0;
    std::map<std::string, Prepared> prepared_;
    // Per mixer channel, the volume its current sound was started with and
    // the game channel whose gain it follows.
    std::array<float, kEffectVoices + 1> voiceVolume_{};
    std::array<AudioChannel, kEffectVoices + 1> voiceChannel_{};
};

}  // namespace engine
