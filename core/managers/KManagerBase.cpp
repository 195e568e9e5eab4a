#include "core/managers/KManagerBase.h"

#include <string>

#include "core/util/KLogger.h"
#include "engine/scene/SceneObject.h"

namespace KivCore {

using Common::KivLogger::KLogger;

void KManagerBase::KReset() {
    KLogger::KLog("<<RESET>> " + Owner().Name());
}

void KManagerBase::SetGlobalManager() {
    Owner().SetSurvivesSceneLoads();
}

}  // namespace KivCore
