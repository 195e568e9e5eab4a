#pragma once

#include "core/audio/HapticTypes.h"

namespace KivCore {

// What plays the haptic preset that comes with a sound. The haptics service
// lives in a layer above and registers itself with AudioStatic.
class IHapticReceiver {
public:
    virtual ~IHapticReceiver() = default;
    virtual void GiveHaptic(HapticTypes hapticType) = 0;
};

}  // namespace KivCore
