#pragma once

#include "engine/audio/SoundSynth.h"

namespace testsupport {

// The engine synthesizes only what a program registers beyond its defaults;
// tests below the game stand in for it with short chimes named "coin" and
// "merge".
inline void RegisterSampleGameSounds() {
    for (const char* name : {"coin", "merge"})
        engine::SoundSynth::Register(name, [](int rate) {
            return engine::SoundSynth::Score("", rate, 0.2f, 0.5f, {{0, 0.2f, 990, 990, 1}});
        });
}

}  // namespace testsupport
