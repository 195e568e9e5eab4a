#pragma once

namespace KivExtras::MonetizationSystems {

// Whether game time is stopped for an ad.
class GameLauncher {
public:
    GameLauncher() = delete;

    static bool IsGamePaused() { return isGamePaused; }
    static bool SetGameStatus(bool isPaused) {
        isGamePaused = isPaused;
        return isGamePaused;
    }

private:
    static inline bool isGamePaused = false;
};

}  // namespace KivExtras::MonetizationSystems
