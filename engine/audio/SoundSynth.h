#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Sound.h"

namespace engine {

// One voice of a synthesized sound: a sine with up to three harmonics, an
// exponential glide and an attack, decay and release envelope.
struct SynthTone {
    float start = 0;  // seconds
    float length = 0.1f;
    float fromHz = 440;
    float toHz = 440;  // exponential glide from fromHz over the length
    float amplitude = 0.5f;
    float attack = 0.004f;
    float decay = 0.1f;     // time constant of the exponential fall after the attack
    float release = 0.01f;  // cosine fade over the last part, so the tone ends at zero
    std::array<float, 3> partials{1.0f, 0.0f, 0.0f};  // fundamental, 2nd, 3rd harmonic
};

// Sounds made from sine partials, soft noise and envelopes at start-up so a
// program ships without audio files. Every effect starts and ends at silence
// (no clicks) and peaks well below full scale.
class SoundSynth {
public:
    static constexpr int kSampleRate = 44100;
    using Recipe = std::function<Sound(int sampleRate)>;

    static float MidiHz(int note);
    // A sound from rows of tones, scaled to the peak asked for, its ends faded.
    static Sound Score(std::string name, int sampleRate, float seconds, float peak,
                       std::initializer_list<SynthTone> tones);

    // A program's own sounds: every world made afterwards has them beside the
    // defaults below. A later recipe of the same name replaces the earlier.
    static void Register(std::string name, Recipe recipe);
    // The registered sound of that name, synthesized once at kSampleRate on
    // first use; null for a name never registered.
    static const Sound* FindRegistered(std::string_view name);
    static std::vector<std::string> RegisteredNames();

    static Sound Click(int sampleRate = kSampleRate);
    static Sound Pop(int sampleRate = kSampleRate);
    static Sound Upgrade(int sampleRate = kSampleRate);
    static Sound Purchase(int sampleRate = kSampleRate);
    static Sound Whoosh(int sampleRate = kSampleRate);
    static Sound Error(int sampleRate = kSampleRate);
    // Four bars of a gentle major progression that loop seamlessly.
    static Sound MusicLoop(int sampleRate = kSampleRate);

    // All of the above, named "click", "pop", "upgrade", "purchase",
    // "whoosh", "error" and "music".
    static std::vector<Sound> DefaultSounds(int sampleRate = kSampleRate);
};

}  // namespace engine
