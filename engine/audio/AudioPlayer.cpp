/*
 * Forwards to the world's AudioSystem according to the channel field. The component holds no
 * playback state, so players on one channel share its mute.
 */
#include "engine/audio/AudioPlayer.h"

namespace engine {

AudioSystem& AudioPlayer::System() const {
    return GetWorld().Get<AudioSystem>();
}

void AudioPlayer::Start() {
    if (channel == AudioChannel::Music)
        System().StartMusic(sound, loop, volume);
    else
        System().Play(sound, volume, channel);
}

void AudioPlayer::Stop() {
    if (channel == AudioChannel::Music) System().StopMusic();
}

// False for an Effects player even while its one-shot sounds; true for a Music player even if
// another one started the music.
bool AudioPlayer::IsPlaying() const {
    return channel == AudioChannel::Music && System().MusicPlaying();
}

void AudioPlayer::SetMuted(bool muted) {
    System().SetMuted(channel, muted);
}

bool AudioPlayer::Muted() const {
    return System().Muted(channel);
}

// The component's volume multiplies the scale: 0.5 and 0.5 ask for 0.25. The backend clamps the
// product to 0..1.
void AudioPlayer::PlayOnce(const Sound& s, float volumeScale) {
    System().Play(s, volume * volumeScale, channel);
}

bool AudioPlayer::PlayOnce(std::string_view soundName, float volumeScale) {
    return System().Play(soundName, volume * volumeScale, channel);
}

}  // namespace engine
