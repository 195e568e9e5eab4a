#include "publisher/sdk/AppEventsHelper.h"

#include "engine/app/ProcessState.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "outside/OutsideServices.h"

namespace Corvane_SDK {

void AppEventsHelper::Initialize() {
    auto& service = outside::OutsideServices::AppActivation();
    if (service.IsInitialized()) {
        service.ActivateApp();
        return;
    }
    service.Init(
        [] {
            auto& s = outside::OutsideServices::AppActivation();
            if (s.IsInitialized()) {
                s.ActivateApp();
                engine::Log::Info("[AppEvents] SDK initialized.");
            } else {
                engine::Log::Warning("[AppEvents] SDK failed to initialize.");
            }
        },
        [](bool shown) { OnGameShown(shown); });
}

void AppEventsHelper::OnGameShown(bool shown) {
    // The service covers the game: the game stands still until it is shown
    // again, and then runs at the speed it had, which need not be 1.
    engine::World* world = engine::World::Current();
    if (!world) return;
    engine::Time& time = world->GetTime();
    if (!shown) {
        if (!hiddenScale_) hiddenScale_ = time.Scale();
        time.SetScale(0);
        return;
    }
    if (!hiddenScale_) return;
    time.SetScale(*hiddenScale_);
    hiddenScale_.reset();
}

}  // namespace Corvane_SDK

ENGINE_PROCESS_STATE(4, "AppEventsHelper", [] { Corvane_SDK::AppEventsHelper::ResetForTests(); })
