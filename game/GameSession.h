#pragma once

#include <string>

namespace engine {
class World;
}

namespace game {

struct SessionOptions {
    std::string dataDir;  // empty: the default data folder
    unsigned long long seed = 0;
};

// The game's part of a run, around the window the program opens.
class GameSession {
public:
    // Points the data folder, seeds the random source, starts the log file and
    // installs the publisher port and registers the content. False, with a
    // one-line reason, when the data folder may not be read or the content
    // cannot be registered (a malformed asset names itself).
    static bool Prepare(const SessionOptions& options, std::string& error);
    // Loads "LoadingScene", which moves on to "Game Scene" by itself.
    static bool Start(engine::World& world, std::string& error);
    // After the world has quit: keeps the preferences. Returns why the
    // player's progress is not all on the disc, or nothing when it is.
    static std::string Finish();
};

}  // namespace game
