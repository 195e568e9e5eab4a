/*
 * Start-up step that registers the singleton, then applies the frame rate and tween capacities to
 * its world.
 */
#include "core/managers/CoreManager.h"

#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"

namespace KivCore {

void CoreManager::KAwake() {
    Instance = InitSingleton<CoreManager>();
    GetWorld().SetTargetFrameRate(kTargetFrameRate);
    GetWorld().Get<engine::TweenSystem>().SetCapacity(kTweenCapacity, kSequenceCapacity);
}

}  // namespace KivCore
