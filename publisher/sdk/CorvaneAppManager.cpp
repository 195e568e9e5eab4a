/*
 * Keeps the first manager alive across scene loads as the shared instance, destroys a duplicate,
 * and forwards pause changes to an optional listener.
 */
#include "publisher/sdk/CorvaneAppManager.h"

#include "engine/scene/World.h"

namespace Corvane_SDK {

void CorvaneAppManager::OnCreate() {
    if (Instance && Instance.Get() != this) {
        GetWorld().Destroy(this);
        return;
    }
    Instance = this;
    Owner().SetSurvivesSceneLoads();
}

void CorvaneAppManager::OnPauseChanged(bool paused) {
    if (OnApplicationPauseListener) OnApplicationPauseListener(paused);
}

}  // namespace Corvane_SDK
