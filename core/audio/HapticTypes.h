#pragma once

#include "core/util/EnumName.h"

namespace KivCore {

// The vibration presets a sound can carry. The haptics service plays them;
// the audio layer only names them.
enum class HapticTypes {
    None = -1,
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
};

// So texts name None (-1) too.
template <>
struct EnumNameRange<HapticTypes> {
    static constexpr int min = -1;
    static constexpr int max = 8;
};

}  // namespace KivCore
