#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kPi = 3.14159265359f;

using Tone = SynthTone;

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
    const double glide =
        count > 0 ? std::pow(static_cast<double>(tone.toHz / tone.fromHz), 1.0 / count) : 1.0;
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

Sound Blank(std::string name, int rate, float seconds) {
    Sound s;
    s.name = std::move(name);
    s.sampleRate = rate;
    s.samples.assign(static_cast<size_t>(seconds * static_cast<float>(rate)), 0.0f);
    return s;
}

struct Registered {
    SoundSynth::Recipe recipe;
    std::unique_ptr<Sound> sound;  // made on first use
};

// Worlds of several threads may look a sound up at once.
std::mutex& RegistryMutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<std::string, Registered, std::less<>>& Registry() {
    static std::map<std::string, Registered, std::less<>> registry;
    return registry;
}

}  // namespace

float SoundSynth::MidiHz(int note) {
    return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f);
}

Sound SoundSynth::Score(std::string name, int rate, float seconds, float peak,
                        std::initializer_list<SynthTone> tones) {
    Sound s = Blank(std::move(name), rate, seconds);
    for (const Tone& tone : tones) AddTone(s.samples, rate, tone);
    Finish(s, peak);
    return s;
}

void SoundSynth::Register(std::string name, Recipe recipe) {
    std::lock_guard lock(RegistryMutex());
    Registry()[std::move(name)] = Registered{std::move(recipe), nullptr};
}

const Sound* SoundSynth::FindRegistered(std::string_view name) {
    std::lock_guard lock(RegistryMutex());
    auto it = Registry().find(name);
    if (it == Registry().end() || !it->second.recipe) return nullptr;
    Registered& entry = it->second;
    if (!entry.sound) {
        entry.sound = std::make_unique<Sound>(entry.recipe(kSampleRate));
        entry.sound->name = it->first;
    }
    return entry.sound.get();
}

std::vector<std::string> SoundSynth::RegisteredNames() {
    std::lock_guard lock(RegistryMutex());
    std::vector<std::string> names;
    for (const auto& entry : Registry()) names.push_back(entry.first);
    return names;
}

Sound SoundSynth::Click(int rate) {
    return Score("click", rate, 0.06f, 0.5f,
                 {{0, 0.06f, 1500, 1100, 1, 0.002f, 0.012f, 0.01f, {1, 0.15f, 0}}});
}

Sound SoundSynth::Pop(int rate) {
    return Score("pop", rate, 0.12f, 0.55f, {{0, 0.12f, 950, 260, 1, 0.003f, 0.035f, 0.01f, {1, 0.2f, 0}}});
}

Sound SoundSynth::Upgrade(int rate) {
    // C E G C, rising, each ringing on under the next.
    auto note = [](int midi, float start) {
        return Tone{start,  0.6f - start, MidiHz(midi), MidiHz(midi),    0.7f,
                    0.005f, 0.16f,        0.06f,        {1, 0.2f, 0.05f}};
    };
    return Score("upgrade", rate, 0.6f, 0.55f,
                 {note(72, 0), note(76, 0.07f), note(79, 0.14f), note(84, 0.21f)});
}

Sound SoundSynth::Purchase(int rate) {
    // A lead-in, then a bright major chord.
    auto note = [](int midi, float start, float length, float amplitude, float decay) {
        return Tone{start,  length, MidiHz(midi), MidiHz(midi),    amplitude,
                    0.004f, decay,  0.06f,        {1, 0.3f, 0.12f}};
    };
    return Score("purchase", rate, 0.5f, 0.55f,
                 {note(79, 0, 0.1f, 0.7f, 0.05f), note(84, 0.08f, 0.42f, 0.5f, 0.14f),
                  note(88, 0.08f, 0.42f, 0.5f, 0.14f), note(91, 0.08f, 0.42f, 0.5f, 0.14f)});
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
    // Two low, soft notes falling: a gentle "no".
    return Score("error", rate, 0.36f, 0.5f,
                 {{0, 0.16f, MidiHz(57), MidiHz(57), 1, 0.008f, 0.12f, 0.03f, {1, 0, 0.12f}},
                  {0.16f, 0.2f, MidiHz(53), MidiHz(52), 1, 0.008f, 0.14f, 0.05f, {1, 0, 0.12f}}});
}

Sound SoundSynth::MusicLoop(int rate) {
    constexpr float kBeat = 60.0f / 96.0f;
    constexpr float kBar = 4 * kBeat;
    Sound s = Blank("music", rate, 4 * kBar);
    s.loops = true;
    // C, G, A minor, F: roots and chord tones as MIDI notes.
    const std::array<std::array<int, 4>, 4> chords{
        {{48, 60, 64, 67}, {43, 55, 59, 62}, {45, 57, 60, 64}, {41, 53, 57, 60}}};
    // Tails that run past the end continue at the start, so the loop has no seam.
    auto note = [&](int midi, float start, float length, float amplitude, float attack, float decay,
                    float release, std::array<float, 3> partials) {
        AddTone(s.samples, rate,
                Tone{start, length, MidiHz(midi), MidiHz(midi), amplitude, attack, decay, release, partials},
                true);
    };
    const std::array<size_t, 8> arpeggio{1, 2, 3, 2, 1, 2, 3, 2};
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        const auto& c = chords[bar];
        const float at = kBar * static_cast<float>(bar);
        for (size_t k = 1; k < 4; ++k)  // a soft pad that swells in and overlaps the next bar
            note(c[k], at, kBar + 0.5f, 0.1f, 0.35f, 4.0f, 0.6f, {1, 0.15f, 0});
        for (int half = 0; half < 2; ++half)  // the root in half notes
            note(c[0], at + 2 * kBeat * static_cast<float>(half), 2 * kBeat, 0.28f, 0.01f, 0.7f, 0.1f,
                 {1, 0, 0.11f});
        for (size_t i = 0; i < arpeggio.size(); ++i)  // plucked eighths an octave up
            note(c[arpeggio[i]] + 12, at + 0.5f * kBeat * static_cast<float>(i), 0.6f, 0.12f, 0.004f, 0.16f,
                 0.1f, {1, 0.3f, 0.08f});
    }
    Finish(s, 0.45f);
    return s;
}

std::vector<Sound> SoundSynth::DefaultSounds(int rate) {
    std::vector<Sound> out;
    out.push_back(Click(rate));
    out.push_back(Pop(rate));
    out.push_back(Upgrade(rate));
    out.push_back(Purchase(rate));
    out.push_back(Whoosh(rate));
    out.push_back(Error(rate));
    out.push_back(MusicLoop(rate));
    return out;
}

}  // namespace engine
