/*
 * Measures the loudness of a sound's samples; both measures give 0 for an empty sound.
 */
#include "engine/audio/Sound.h"

#include <cmath>

namespace engine {

float Sound::Peak() const {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

float Sound::Rms() const {
    if (samples.empty()) return 0;
    double sum = 0;
    // Summed in double to limit rounding over many samples. For 0.6 and -0.8 the sum is 1.0 and
    // the result about 0.707.
    for (float s : samples) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

}  // namespace engine
