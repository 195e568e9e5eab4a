/*
 * Records each clip's name with the fallback preset in force when it was played.
 */
#include "services/haptics/RecordingHapticBackend.h"

#include "engine/log/Log.h"

namespace KivExtras {

void RecordingHapticBackend::PlayClip(const HapticClip& clip) {
    played_.push_back({clip.name, fallback_});
    if (logToEngine) engine::Log::Info("haptic: " + clip.name);
}

}  // namespace KivExtras
