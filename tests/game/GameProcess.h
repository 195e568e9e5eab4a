#pragma once

#include <optional>
#include <string>
#include <vector>

// The process-wide facades the game's tests look at between frames.
#include "core/events/RBuss.h"
#include "core/save/KSaver.h"
#include "engine/io/DataFolder.h"
#include "engine/scene/World.h"
#include "game/Program.h"
#include "game/content/Content.h"
#include "game/content/SceneContent.h"
#include "gameplay/exp/ExpStatic.h"
#include "gameplay/plinko/BallStatic.h"
#include "gameplay/stage/StageManager.h"
#include "gameplay/stage/StageStatic.h"
#include "services/stock/StockStatic.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/ProcessReset.h"

namespace gametest {

// Everything one run of the program keeps process-wide, as at its start: every
// layer's registered state (engine::ProcessState), not a list kept here that
// can miss one.
inline void ResetGameProcess() {
    testsupport::ResetProcessState();
}

// Registers the content (once per process) and loads the game scene into a
// fresh headless world, as the program does.
inline void LoadGameScene(engine::World& world) {
    game::RegisterAllContent();
    world.LoadScene(game::kGameScene);
}

// The program itself, headless, for some seconds of game time, as a fresh
// process would run it. What it logs goes to `log` (the log file it opens is
// dropped with the recorder).
inline int RunGame(const std::string& dataDir, const char* seconds, testsupport::LogRecorder* log = nullptr) {
    std::optional<testsupport::LogRecorder> own;
    if (!log) log = &own.emplace();
    ResetGameProcess();
    std::vector<std::string> args = {"pegfall", "--headless", "--seconds", seconds, "--data-dir", dataDir};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    int status = game::RunProgram(static_cast<int>(argv.size()), argv.data());
    engine::DataFolder::ClearOverride();
    ResetGameProcess();
    return status;
}

}  // namespace gametest
