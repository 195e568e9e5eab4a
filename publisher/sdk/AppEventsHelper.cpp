#include "publisher/sdk/AppEventsHelper.h"

#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/services/OutsideServices.h"

namespace Corvane_SDK {

void AppEventsHelper::Initialize() {
    auto& service = engine::OutsideServices::AppActivation();
    if (service.IsInitialized()) {
        service.ActivateApp();
        return;
    }
    service.Init(
        [] {
            auto& s = engine::OutsideServices::AppActivation();
            if (s.IsInitialized()) {
                s.ActivateApp();
                engine::Log::Info("[AppEvents] SDK initialized.");
            } else {
                engine::Log::Warning("[AppEvents] SDK failed to initialize.");
            }
        },
        [](bool shown) {
            // The service covers the game: the game stands still until it is shown again.
            if (engine::World* world = engine::World::Current())
                world->GetTime().SetScale(shown ? 1.0f : 0.0f);
        });
}

}  // namespace Corvane_SDK
