#include "core/managers/CoreManager.h"

#include "engine/scene/World.h"

namespace KivCore {

void CoreManager::KAwake() {
    Instance = InitSingleton<CoreManager>();
    GetWorld().SetTargetFrameRate(kTargetFrameRate);
}

}  // namespace KivCore
