#pragma once

#include "core/audio/HapticTypes.h"
#include "services/haptics/HapticClip.h"

namespace KivExtras {

// The device's vibration service. A phone build plugs its vibrator in here;
// the desktop has none and uses the recording stand-in.
class IHapticBackend {
public:
    virtual ~IHapticBackend() = default;
    // The preset a device that cannot play clips vibrates with instead.
    virtual void SetFallbackPreset(KivCore::HapticTypes preset) = 0;
    virtual void PlayClip(const HapticClip& clip) = 0;
};

}  // namespace KivExtras
