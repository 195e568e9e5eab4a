#pragma once

#include <string>

namespace engine {
class World;
}

namespace Corvane_SDK {

class BootstrapManager;

// The boot scene as the game's first scene lays it out: the loading screen
// (title, status log, bar and percentage), the process-wide app manager with
// the play-time and remote-value watchers, and the start-up chain.
class LoadingSceneBuilder {
public:
    static constexpr const char* SceneName = "LoadingScene";

    static BootstrapManager* Build(engine::World& world, const std::string& nextScene);
};

}  // namespace Corvane_SDK
