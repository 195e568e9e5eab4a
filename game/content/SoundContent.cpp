/*
 * Synthesizes the two effects from short note lists; registration hands over the functions by
 * name, while GameSounds calls them directly at the given sample rate.
 */
#include "game/content/SoundContent.h"

#include "engine/audio/SoundSynth.h"
#include "game/content/Content.h"

namespace game {
namespace {

using engine::SoundSynth;

engine::Sound Coin(int rate) {
    // MIDI notes 83 and 88, about 988 and 1319 Hz, so the coin rises.
    const float b = SoundSynth::MidiHz(83), e = SoundSynth::MidiHz(88);
    return SoundSynth::Score("coin", rate, 0.35f, 0.5f,
                             {{0, 0.09f, b, b, 0.8f, 0.004f, 0.05f, 0.01f, {1, 0.25f, 0.1f}},
                              {0.07f, 0.28f, e, e, 1, 0.004f, 0.09f, 0.05f, {1, 0.25f, 0.1f}}});
}

engine::Sound Merge(int rate) {
    // The second voice sweeps 1.5 times above the first, 495 over 330 and 1320 over 880.
    return SoundSynth::Score("merge", rate, 0.4f, 0.55f,
                             {{0, 0.4f, 330, 880, 1, 0.02f, 0.18f, 0.08f, {1, 0.3f, 0}},
                              {0.02f, 0.38f, 495, 1320, 0.5f, 0.02f, 0.15f, 0.08f, {1, 0, 0}}});
}

}  // namespace

void RegisterSoundContent() {
    // Before any world: each world's audio finds these beside the engine's own.
    SoundSynth::Register("coin", Coin);
    SoundSynth::Register("merge", Merge);
}

std::vector<engine::Sound> GameSounds(int sampleRate) {
    return {Coin(sampleRate), Merge(sampleRate)};
}

}  // namespace game
