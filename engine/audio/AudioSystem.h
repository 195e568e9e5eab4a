#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Sound.h"
#include "engine/scene/World.h"

namespace engine {

// A level in the mix: Master scales both channels.
enum class AudioBus { Master, Music, Effects };

// The world's sound: the synthesized default sounds and those the program
// registered with SoundSynth, one music channel and one
// effects channel with volumes in decibels and mutes that never stop what is
// playing. Headless worlds and machines without a sound device get a silent
// backend; either way the backend records every sound asked for.
class AudioSystem : public WorldSystem {
public:
    static constexpr int kOrder = 900;

    explicit AudioSystem(World& world);
    ~AudioSystem() override;

    // --- sounds ---
    const Sound* FindSound(std::string_view name) const;
    // Adds a sound, or replaces (in this world) the one with its name.
    const Sound& AddSound(Sound sound);
    std::vector<std::string> SoundNames() const;

    // --- playing ---
    // A one-shot, overlapping whatever is sounding, at the channel's level.
    void Play(const Sound& sound, float volume = 1, AudioChannel channel = AudioChannel::Effects);
    // False, and a warning the first time, for a name that is not a sound.
    bool Play(std::string_view soundName, float volume = 1, AudioChannel channel = AudioChannel::Effects);
    void StartMusic(const Sound& sound, bool loop = true, float volume = 1);
    bool StartMusic(std::string_view soundName = "music", bool loop = true, float volume = 1);
    void StopMusic();
    bool MusicPlaying() const { return backend_->MusicPlaying(); }
    const std::string& CurrentMusic() const { return backend_->CurrentMusic(); }

    // --- mixing ---
    // Levels are held between kSilentDecibels and +24 dB.
    void SetVolumeDb(AudioBus bus, float decibels);
    float VolumeDb(AudioBus bus) const { return volumeDb_[static_cast<int>(bus)]; }
    void SetMuted(AudioChannel channel, bool muted);
    bool Muted(AudioChannel channel) const { return muted_[Index(channel)]; }
    // The linear gain a sound on this channel gets right now.
    float ChannelGain(AudioChannel channel) const;

    // Names under which the game's settings address the buses ("MusicVolume").
    void NameVolume(std::string name, AudioBus bus);
    // False for a name never given to NameVolume.
    bool SetNamedVolumeDb(std::string_view name, float decibels);
    std::optional<float> NamedVolumeDb(std::string_view name) const;

    // --- backend ---
    bool HasDevice() const { return backend_->HasDevice(); }
    AudioBackend& Backend() { return *backend_; }
    const std::vector<PlayedSound>& Played() const { return backend_->Played(); }
    void ClearPlayed() { backend_->ClearPlayed(); }
    // Swaps in another backend (a test's recorder); the mix carries over.
    void UseBackend(std::unique_ptr<AudioBackend> backend);

private:
    static int Index(AudioChannel c) { return c == AudioChannel::Music ? 0 : 1; }
    void ApplyGains();
    const Sound* FindOrWarn(std::string_view name);

    std::unique_ptr<AudioBackend> backend_;
    std::map<std::string, std::unique_ptr<Sound>, std::less<>> sounds_;
    std::map<std::string, AudioBus, std::less<>> namedVolumes_;
    std::set<std::string, std::less<>> warnedUnknown_;
    float volumeDb_[3] = {0, 0, 0};
    bool muted_[2] = {false, false};
};

}  // namespace engine
