#pragma once

#include <string>
#include <vector>

#include "services/haptics/IHapticBackend.h"

namespace KivExtras {

// Stands in for a vibrator: remembers what it was asked to play, so tests can
// feel it. Quiet unless logging is switched on.
class RecordingHapticBackend final : public IHapticBackend {
public:
    struct Vibration {
        std::string clip;
        KivCore::HapticTypes fallbackPreset;
    };

    bool logToEngine = false;

    void SetFallbackPreset(KivCore::HapticTypes preset) override { fallback_ = preset; }
    void PlayClip(const HapticClip& clip) override;

    KivCore::HapticTypes FallbackPreset() const { return fallback_; }
    const std::vector<Vibration>& Played() const { return played_; }
    void Clear() { played_.clear(); }

private:
    KivCore::HapticTypes fallback_ = KivCore::HapticTypes::None;
    std::vector<Vibration> played_;
};

}  // namespace KivExtras
