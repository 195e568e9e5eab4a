/*
 * Keeps one instance alive across scene loads and polls RemoteConfigHelper's two flags until the
 * fetched values are active.
 */
#include "publisher/sdk/RemoteConfigManager.h"

#include "engine/log/Log.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/scene/World.h"
#include "publisher/sdk/RemoteConfigHelper.h"

namespace Corvane_SDK {

void RemoteConfigManager::OnCreate() {
    if (Instance && Instance.Get() != this) {
        GetWorld().Destroy(this);
        return;
    }
    Instance = this;
    Owner().SetSurvivesSceneLoads();
}

void RemoteConfigManager::OnFirstFrame() {
    // A duplicate rejected in OnCreate must not start a second watch.
    if (Instance.Get() == this) GetWorld().Get<engine::RoutineSystem>().Start(this, WatchRoutine());
}

engine::Routine RemoteConfigManager::WatchRoutine() {
    // Checked once per frame; after a failed fetch the flag stays unset and the wait goes on.
    while (!(RemoteConfigHelper::IsRemoteConfigReady() && RemoteConfigHelper::IsRemoteConfigDataFetched()))
        co_await engine::Wait::EndOfFrame();
    _isReady = true;
    engine::Log::Error("Remote Config is ready");
    co_await engine::Wait::Seconds(0.1);
}

}  // namespace Corvane_SDK
