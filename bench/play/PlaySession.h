#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "bench/play/AutoPlayer.h"

namespace engine {
class App;
class World;
}  // namespace engine

namespace play {

struct SessionSettings {
    std::string dataDir;  // empty: the default data folder
    unsigned long long seed = 0;
    // Runs once the data folder is set, before the scene loads (benchmarks
    // write the records of the game they want to measure here).
    std::function<void()> beforeScene;
    // Runs right after the scene is built, before its first frame.
    std::function<void(engine::World&)> afterScene;
    AutoPlayer::Mode mode = AutoPlayer::Mode::Play;
};

// One headless run of the game as the program makes it ("Game Scene" in a
// world with the program's picture size), with the automatic player at the
// controls. Frames are 1/60 s of game time, stepped as fast as possible.
class PlaySession {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr int kFramesPerMinute = 3600;

    PlaySession();
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // False, with a one-line reason, when the game cannot start.
    bool Start(const SessionSettings& settings, std::string& error);
    // One frame: the player's move, then the world's step. Returns the wall
    // time of the step in nanoseconds. False in `ok` (with error set) when the
    // game broke a rule no player action may break: a coin balance that is
    // negative or not finite.
    int64_t Frame(bool& ok, std::string& error);
    // Quits the world (every record is saved) and keeps the preferences.
    void Finish();

    engine::World& World() { return *world_; }
    AutoPlayer& Player() { return *player_; }
    int64_t Frames() const { return frames_; }
    bool QuitRequested() const;

private:
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::App> app_;
    std::unique_ptr<AutoPlayer> player_;
    int64_t frames_ = 0;
    bool finished_ = false;
};

}  // namespace play
