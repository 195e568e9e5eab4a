/*
 * Settles at creation which object holds the static Instance: an empty Instance is claimed,
 * otherwise the whole owner object is deactivated and destroyed.
 */
#include "publisher/monetization/CoreAnalyticsController.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace KivExtras::MonetizationSystems {

void CoreAnalyticsController::OnCreate() {
    if (!Instance) {
        Instance = this;
        Owner().SetSurvivesSceneLoads();
        return;
    }
    Owner().SetActive(false);
    GetWorld().Destroy(&Owner());
}

}  // namespace KivExtras::MonetizationSystems
