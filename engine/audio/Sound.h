#pragma once

#include <string>
#include <vector>

namespace engine {

// A sound held in memory as mono samples in -1..1, ready to hand to a backend.
struct Sound {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;
    // Music plays it over and over; its end joins its start without a seam.
    bool loops = false;

    float DurationSeconds() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f;
    }
    float Peak() const;
    float Rms() const;
};

}  // namespace engine
