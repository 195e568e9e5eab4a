/*
 * Converts between decibels, linear gain and slider percent, keeping results finite for NaN, zero
 * and out-of-range input.
 */
#include "engine/audio/Decibels.h"

#include <algorithm>
#include <cmath>

namespace engine {

float DecibelsToGain(float decibels) {
    if (!(decibels > kSilentDecibels)) return 0.0f;  // NaN lands here too
    // The cap holds gain to about 15.85, that is 10^(24/20).
    return std::pow(10.0f, std::min(decibels, 24.0f) / 20.0f);
}

float GainToDecibels(float gain) {
    if (!(gain > 0.0f)) return kSilentDecibels;
    return std::max(kSilentDecibels, 20.0f * std::log10(gain));
}

float PercentToDecibels(float percent) {
    float fraction = std::clamp(percent / 100.0f, 0.0f, 1.0f);
    // clamp passes NaN through, so it is caught separately.
    if (std::isnan(fraction)) fraction = 0.0f;
    // The floor of 0.0001 avoids log10(0) and gives 20 * -4 = -80 dB.
    return 20.0f * std::log10(std::max(fraction, 0.0001f));
}

}  // namespace engine
