#pragma once

#include <string>
#include <string_view>

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Component.h"

namespace engine {

// A component that gives an object a voice on one channel of the world's
// AudioSystem. The game keeps one per channel, so its mute is the channel's.
class AudioPlayer : public Component {
public:
    AudioChannel channel = AudioChannel::Effects;
    std::string sound;  // what Start() plays
    bool loop = true;   // for music
    float volume = 1;

    // Music: starts `sound` as the music from its beginning. Effects: one-shot.
    void Start();
    // Music: stops it. A one-shot already sounding plays out.
    void Stop();
    bool IsPlaying() const;
    // Silences the channel while what plays keeps its place.
    void SetMuted(bool muted);
    bool Muted() const;
    // A one-shot over whatever is sounding, following this channel's level.
    void PlayOnce(const Sound& s, float volumeScale = 1);
    bool PlayOnce(std::string_view soundName, float volumeScale = 1);

private:
    AudioSystem& System() const;
};

}  // namespace engine
