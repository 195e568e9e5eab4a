#pragma once

#include <vector>

#include "engine/audio/Sound.h"
#include "engine/audio/SoundSynth.h"

namespace game {

// The game's own effects, "coin" and "merge", as registered by
// RegisterSoundContent.
std::vector<engine::Sound> GameSounds(int sampleRate = engine::SoundSynth::kSampleRate);

}  // namespace game
