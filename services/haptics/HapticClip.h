#pragma once

#include <string>

namespace KivExtras {

// A vibration pattern as the device plays it: how long and how strong.
struct HapticClip {
    std::string name;
    float durationSeconds = 0.05f;
    float intensity = 0.5f;  // 0..1
};

}  // namespace KivExtras
