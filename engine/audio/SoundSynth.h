#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/Sound.h"

namespace engine {

// The game's sounds, made from sine partials, soft noise and envelopes at
// start-up so the game ships without audio files. Every effect starts and ends
// at silence (no clicks) and peaks well below full scale.
class SoundSynth {
public:
    static constexpr int kSampleRate = 44100;

    static Sound Click(int sampleRate = kSampleRate);
    static Sound Pop(int sampleRate = kSampleRate);
    static Sound Coin(int sampleRate = kSampleRate);
    static Sound Merge(int sampleRate = kSampleRate);
    static Sound Upgrade(int sampleRate = kSampleRate);
    static Sound Purchase(int sampleRate = kSampleRate);
    static Sound Whoosh(int sampleRate = kSampleRate);
    static Sound Error(int sampleRate = kSampleRate);
    // Four bars of a gentle major progression that loop seamlessly.
    static Sound MusicLoop(int sampleRate = kSampleRate);

    // All of the above, named "click", "pop", "coin", "merge", "upgrade",
    // "purchase", "whoosh", "error" and "music".
    static std::vector<Sound> DefaultSounds(int sampleRate = kSampleRate);
};

}  // namespace engine
