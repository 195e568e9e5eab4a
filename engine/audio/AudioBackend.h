#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/Sound.h"

namespace engine {

enum class AudioChannel { Music, Effects };

// One thing a backend was asked to play, kept so tests can hear the game
// without a speaker.
struct PlayedSound {
    AudioChannel channel = AudioChannel::Effects;
    std::string sound;
    float volume = 1;   // asked for by the caller, 0..1
    float gain = 1;     // what reached the output (volume times channel gain): 0 while muted
    bool loop = false;  // music that repeats
};

// Where sounds go. The base keeps the record of every request, so the real
// device and the silent stand-in are checked the same way.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // True when samples actually reach an audio device.
    virtual bool HasDevice() const = 0;

    // Starts the sound once, over whatever is playing; it follows the gain of
    // the channel given (one-shots of the music channel go quiet with the music).
    void PlayOnce(AudioChannel channel, const Sound& sound, float volume = 1);
    // Replaces the music with this sound from its start.
    void StartMusic(const Sound& sound, bool loop, float volume = 1);
    void StopMusic();
    // Started and not stopped since.
    bool MusicPlaying() const { return musicPlaying_; }
    const std::string& CurrentMusic() const { return currentMusic_; }

    // Linear output gain of a channel; a playing sound follows at once, so
    // gain 0 mutes without stopping.
    void SetChannelGain(AudioChannel channel, float gain);
    float ChannelGain(AudioChannel channel) const { return gains_[Index(channel)]; }
    // Drops whatever the backend prepared for a sound of this name.
    virtual void Forget(const std::string& /*soundName*/) {}

    const std::vector<PlayedSound>& Played() const { return played_; }
    void ClearPlayed() { played_.clear(); }

protected:
    virtual void DoPlayOnce(AudioChannel channel, const Sound& sound, float volume) = 0;
    virtual void DoStartMusic(const Sound& sound, bool loop, float gain) = 0;
    virtual void DoStopMusic() = 0;
    virtual void DoSetChannelGain(AudioChannel channel, float gain) = 0;
    static int Index(AudioChannel c) { return c == AudioChannel::Music ? 0 : 1; }

private:
    float gains_[2] = {1, 1};
    std::vector<PlayedSound> played_;
    std::string currentMusic_;
    bool musicPlaying_ = false;
};

// Plays nothing and touches no device: for headless runs and machines
// without sound.
class NullAudioBackend final : public AudioBackend {
public:
    bool HasDevice() const override { return false; }

protected:
    void DoPlayOnce(AudioChannel, const Sound&, float) override {}
    void DoStartMusic(const Sound&, bool, float) override {}
    void DoStopMusic() override {}
    void DoSetChannelGain(AudioChannel, float) override {}
};

}  // namespace engine
