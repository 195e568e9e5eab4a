/*
 * Play requests are clamped and recorded before the virtual hook runs, so a sound the device drops
 * still shows in Played.
 */
#include "engine/audio/AudioBackend.h"

#include <algorithm>

namespace engine {

void AudioBackend::PlayOnce(AudioChannel channel, const Sound& sound, float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    // The recorded gain is a snapshot: volume 0.5 on a channel at gain 0.5 logs 0.25, and later
    // gain changes leave it alone.
    played_.push_back({channel, sound.name, volume, volume * ChannelGain(channel), false});
    DoPlayOnce(channel, sound, volume);
}

void AudioBackend::StartMusic(const Sound& sound, bool loop, float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    played_.push_back(
        {AudioChannel::Music, sound.name, volume, volume * ChannelGain(AudioChannel::Music), loop});
    currentMusic_ = sound.name;
    musicPlaying_ = true;
    DoStartMusic(sound, loop, volume);
}

void AudioBackend::StopMusic() {
    if (!musicPlaying_) return;
    musicPlaying_ = false;
    currentMusic_.clear();
    DoStopMusic();
}

void AudioBackend::SetChannelGain(AudioChannel channel, float gain) {
    gain = std::max(gain, 0.0f);
    // Stored before the hook runs, because the mixer backend reads the gain back through
    // ChannelGain instead of using the argument.
    gains_[Index(channel)] = gain;
    DoSetChannelGain(channel, gain);
}

}  // namespace engine
