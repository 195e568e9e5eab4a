#include "engine/scene/World.h"
#include "game/content/Content.h"
#include "publisher/sdk/CorvanePopupManager.h"
#include "publisher/sdk/ExampleRateMePopup.h"
#include "publisher/sdk/LoadingSceneBuilder.h"

namespace game {

void RegisterPublisherContent() {
    // The game's first scene: it loads "Game Scene" behind the loading screen.
    engine::Scenes::Register(Corvane_SDK::LoadingSceneBuilder::SceneName, [](engine::World& world) {
        Corvane_SDK::LoadingSceneBuilder::Build(world, "Game Scene");
    });
}

}  // namespace game
