#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kPi = 3.14159265359f;

float MidiHz(int note) {
    return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f);
}

struct Tone {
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

float Envelope(float t, const Tone& tone) {
    float attack = std::max(tone.attack, 1e-4f);
    float env = t < attack ? 0.5f - 0.5f * std::cos(kPi * t / attack) : std::exp(-(t - attack) / tone.decay);
    float untilEnd = tone.length - t;
    float release = std::min(tone.release, tone.length * 0.5f);
    if (untilEnd < release) env *= 0.5f - 0.5f * std::cos(kPi * std::max(untilEnd, 0.0f) / release);
    return env;
}

// Adds the tone into out; with wrap, what runs past the end continues at the
// start, which is how the music's tails cross its loop point.
void AddTone(std::vector<float>& out, int rate, const Tone& tone, bool wrap = false) {
    const auto count = static_cast<int64_t>(tone.length * static_cast<float>(rate));
    const auto first = static_cast<int64_t>(tone.start * static_cast<float>(rate));
    const auto size = static_cast<int64_t>(out.size());
    // The glide is exponential, so each sample multiplies the frequency by the same step.
    const double glide = count > 0 ? std::pow(static_cast<double>(tone.toHz / tone.fromHz), 1.0 / count) : 1.0;
    double hz = tone.fromHz;
    double phase = 0;
    for (int64_t i = 0; i < count; ++i) {
        int64_t at = first + i;
        if (wrap) at %= size;
        if (at < 0 || at >= size) break;
        float t = static_cast<float>(i) / static_cast<float>(rate);
        phase += hz / rate;
        hz *= glide;
        auto p = static_cast<float>(phase - std::floor(phase)) * kTwoPi;
        float wave = tone.partials[0] * std::sin(p) + tone.partials[1] * std::sin(2 * p) +
                     tone.partials[2] * std::sin(3 * p);
        out[static_cast<size_t>(at)] += tone.amplitude * Envelope(t, tone) * wave;
    }
}

// Scales to the peak asked for and fades the very ends, so no effect starts or
// stops on a step.
void Finish(Sound& sound, float peak) {
    float current = sound.Peak();
    if (current > 0)
        for (float& s : sound.samples) s *= peak / current;
    if (sound.loops) return;
    const size_t fade = std::min(sound.samples.size() / 2, static_cast<size_t>(sound.sampleRate / 400));
    for (size_t i = 0; i < fade; ++i) {
        float g = 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / static_cast<float>(fade));
        sound.samples[i] *= g;
        sound.samples[sound.samples.size() - 1 - i] *= g;
    }
}

Sound Blank(const char* name, int rate, float seconds) {
    Sound s;
    s.name = name;
    s.sampleRate = rate;
    s.samples.assign(static_cast<size_t>(seconds * static_cast<float>(rate)), 0.0f);
    return s;
}

}  // namespace

Sound SoundSynth::Click(int rate) {
    Sound s = Blank("click", rate, 0.06f);
    AddTone(s.samples, rate,
            {.length = 0.06f,
             .fromHz = 1500,
             .toHz = 1100,
             .amplitude = 1,
             .attack = 0.002f,
             .decay = 0.012f,
             .partials = {1, 0.15f, 0}});
    Finish(s, 0.5f);
    return s;
}

Sound SoundSynth::Pop(int rate) {
    Sound s = Blank("pop", rate, 0.12f);
    AddTone(s.samples, rate,
            {.length = 0.12f,
             .fromHz = 950,
             .toHz = 260,
             .amplitude = 1,
             .attack = 0.003f,
             .decay = 0.035f,
             .partials = {1, 0.2f, 0}});
    Finish(s, 0.55f);
    return s;
}

Sound SoundSynth::Coin(int rate) {
    Sound s = Blank("coin", rate, 0.35f);
    const std::array<float, 3> bell{1, 0.25f, 0.1f};
    AddTone(s.samples, rate,
            {.length = 0.09f,
             .fromHz = MidiHz(83),
             .toHz = MidiHz(83),
             .amplitude = 0.8f,
             .decay = 0.05f,
             .partials = bell});
    AddTone(s.samples, rate,
            {.start = 0.07f,
             .length = 0.28f,
             .fromHz = MidiHz(88),
             .toHz = MidiHz(88),
             .amplitude = 1,
             .decay = 0.09f,
             .release = 0.05f,
             .partials = bell});
    Finish(s, 0.5f);
    return s;
}

Sound SoundSynth::Merge(int rate) {
    Sound s = Blank("merge", rate, 0.4f);
    AddTone(s.samples, rate,
            {.length = 0.4f,
             .fromHz = 330,
             .toHz = 880,
             .amplitude = 1,
             .attack = 0.02f,
             .decay = 0.18f,
             .release = 0.08f,
             .partials = {1, 0.3f, 0}});
    AddTone(s.samples, rate,
            {.start = 0.02f,
             .length = 0.38f,
             .fromHz = 495,
             .toHz = 1320,
             .amplitude = 0.5f,
             .attack = 0.02f,
             .decay = 0.15f,
             .release = 0.08f});
    Finish(s, 0.55f);
    return s;
}

Sound SoundSynth::Upgrade(int rate) {
    Sound s = Blank("upgrade", rate, 0.6f);
    const std::array<int, 4> notes{72, 76, 79, 84};  // C E G C, rising
    for (size_t i = 0; i < notes.size(); ++i) {
        float start = 0.07f * static_cast<float>(i);
        AddTone(s.samples, rate,
                {.start = start,
                 .length = 0.6f - start,
                 .fromHz = MidiHz(notes[i]),
                 .toHz = MidiHz(notes[i]),
                 .amplitude = 0.7f,
                 .attack = 0.005f,
                 .decay = 0.16f,
                 .release = 0.06f,
                 .partials = {1, 0.2f, 0.05f}});
    }
    Finish(s, 0.55f);
    return s;
}

Sound SoundSynth::Purchase(int rate) {
    Sound s = Blank("purchase", rate, 0.5f);
    const std::array<float, 3> bell{1, 0.3f, 0.12f};
    AddTone(s.samples, rate,
            {.length = 0.1f,
             .fromHz = MidiHz(79),
             .toHz = MidiHz(79),
             .amplitude = 0.7f,
             .decay = 0.05f,
             .partials = bell});
    for (int note : {84, 88, 91})  // a bright major chord after the lead-in
        AddTone(s.samples, rate,
                {.start = 0.08f,
                 .length = 0.42f,
                 .fromHz = MidiHz(note),
                 .toHz = MidiHz(note),
                 .amplitude = 0.5f,
                 .decay = 0.14f,
                 .release = 0.06f,
                 .partials = bell});
    Finish(s, 0.55f);
    return s;
}

Sound SoundSynth::Whoosh(int rate) {
    Sound s = Blank("whoosh", rate, 0.35f);
    // Noise through a resonant low-pass whose cut-off rises and falls.
    uint32_t seed = 0x2545F491u;
    float low = 0, band = 0;
    const size_t n = s.samples.size();
    for (size_t i = 0; i < n; ++i) {
        seed = seed * 1664525u + 1013904223u;
        float noise = static_cast<float>(seed >> 8) / 8388608.0f - 1.0f;
        float x = static_cast<float>(i) / static_cast<float>(n);
        float cutoff = 300.0f + 2200.0f * std::sin(kPi * x);
        float f = 2.0f * std::sin(kPi * cutoff / static_cast<float>(rate));
        low += f * band;
        band += f * (noise - low - 0.6f * band);
        float env = std::sin(kPi * x);
        s.samples[i] = low * env * env;
    }
    Finish(s, 0.45f);
    return s;
}

Sound SoundSynth::Error(int rate) {
    Sound s = Blank("error", rate, 0.36f);
    const std::array<float, 3> soft{1, 0, 0.12f};
    AddTone(s.samples, rate,
            {.length = 0.16f,
             .fromHz = MidiHz(57),
             .toHz = MidiHz(57),
             .amplitude = 1,
             .attack = 0.008f,
             .decay = 0.12f,
             .release = 0.03f,
             .partials = soft});
    AddTone(s.samples, rate,
            {.start = 0.16f,
             .length = 0.2f,
             .fromHz = MidiHz(53),
             .toHz = MidiHz(52),
             .amplitude = 1,
             .attack = 0.008f,
             .decay = 0.14f,
             .release = 0.05f,
             .partials = soft});
    Finish(s, 0.5f);
    return s;
}

Sound SoundSynth::MusicLoop(int rate) {
    constexpr float kBeat = 60.0f / 96.0f;
    constexpr float kBar = 4 * kBeat;
    Sound s = Blank("music", rate, 4 * kBar);
    s.loops = true;
    // C, G, A minor, F: roots and chord tones as MIDI notes.
    const std::array<std::array<int, 4>, 4> chords{
        {{48, 60, 64, 67}, {43, 55, 59, 62}, {45, 57, 60, 64}, {41, 53, 57, 60}}};
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        const auto& c = chords[bar];
        const float at = kBar * static_cast<float>(bar);
        for (size_t k = 1; k < 4; ++k)  // a soft pad that swells in and overlaps the next bar
            AddTone(s.samples, rate,
                    {.start = at,
                     .length = kBar + 0.5f,
                     .fromHz = MidiHz(c[k]),
                     .toHz = MidiHz(c[k]),
                     .amplitude = 0.1f,
                     .attack = 0.35f,
                     .decay = 4.0f,
                     .release = 0.6f,
                     .partials = {1, 0.15f, 0}},
                    true);
        for (int half = 0; half < 2; ++half)
            AddTone(s.samples, rate,
                    {.start = at + 2 * kBeat * static_cast<float>(half),
                     .length = 2 * kBeat,
                     .fromHz = MidiHz(c[0]),
                     .toHz = MidiHz(c[0]),
                     .amplitude = 0.28f,
                     .attack = 0.01f,
                     .decay = 0.7f,
                     .release = 0.1f,
                     .partials = {1, 0, 0.11f}},
                    true);
        const std::array<size_t, 8> pattern{1, 2, 3, 2, 1, 2, 3, 2};
        for (size_t i = 0; i < pattern.size(); ++i) {
            int note = c[pattern[i]] + 12;
            AddTone(s.samples, rate,
                    {.start = at + 0.5f * kBeat * static_cast<float>(i),
                     .length = 0.6f,
                     .fromHz = MidiHz(note),
                     .toHz = MidiHz(note),
                     .amplitude = 0.12f,
                     .attack = 0.004f,
                     .decay = 0.16f,
                     .release = 0.1f,
                     .partials = {1, 0.3f, 0.08f}},
                    true);
        }
    }
    Finish(s, 0.45f);
    return s;
}

std::vector<Sound> SoundSynth::DefaultSounds(int rate) {
    std::vector<Sound> out;
    out.push_back(Click(rate));
    out.push_back(Pop(rate));
    out.push_back(Coin(rate));
    out.push_back(Merge(rate));
    out.push_back(Upgrade(rate));
    out.push_back(Purchase(rate));
    out.push_back(Whoosh(rate));
    out.push_back(Error(rate));
    out.push_back(MusicLoop(rate));
    return out;
}

}  // namespace engine
