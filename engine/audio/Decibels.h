#pragma once

namespace engine {

// The quietest level the mixer distinguishes; anything at or below it is silence.
inline constexpr float kSilentDecibels = -80.0f;

// Linear amplitude for a level in decibels: 0 dB is 1, -6.02 dB about 0.5, and
// kSilentDecibels or below is exactly 0 so a channel at the floor is truly mute.
float DecibelsToGain(float decibels);
// Decibels for a linear amplitude; 0 and below give kSilentDecibels.
float GainToDecibels(float gain);
// A 0..100 volume slider as decibels: 100 is 0 dB, 50 about -6.02 dB, 0 and
// below -80 dB. Values above 100 are held at 0 dB.
float PercentToDecibels(float percent);

}  // namespace engine
