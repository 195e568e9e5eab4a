#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "game/Program.h"
#include "tests/game/GameProcess.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempDataDir.h"

using engine::Files;

namespace {

// The program itself, headless, for a few seconds of game time. What it logs
// goes to `log` (the log file it opens is dropped with the recorder).
int RunGame(const std::string& dataDir, const char* seconds, testsupport::LogRecorder* log = nullptr) {
    std::optional<testsupport::LogRecorder> own;
    if (!log) log = &own.emplace();
    gametest::ResetGameProcess();
    std::vector<std::string> args = {"pegfall", "--headless", "--seconds", seconds, "--data-dir", dataDir};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    int status = game::RunProgram(static_cast<int>(argv.size()), argv.data());
    engine::DataFolder::ClearOverride();
    gametest::ResetGameProcess();
    return status;
}

// The record's defaults up to the stage entries (the boosters add theirs at start).
const char* const kFreshProgress =
    "\xEF\xBB\xBF{\"LastShooterLevel\":0,\"LastMinShooterLevelCount\":0,\"CompletedStageCount\":0,"
    "\"StageInfoList\":[],";

class StartupSavesTest : public ::testing::Test {
protected:
    std::string Read(const char* name) { return Files::Read(folder.File(name)).contents; }

    testsupport::TempDataDir scratch;  // keeps the environment's folder away
    testsupport::TempDataDir folder;
};

TEST_F(StartupSavesTest, AnEmptyDataFolderGetsEverySaveFileWithItsDefaults) {
    ASSERT_EQ(RunGame(folder.Path().string(), "2.5"), 0);
    for (const char* name : {"ShooterSave.kiv", "StockSave.kiv", "Settings.kiv", "GlobalMain.kiv",
                             "IngameMain.kiv", "Popup_Global.kiv"})
        EXPECT_TRUE(Files::Exists(folder.File(name))) << name;
    // Quit before the first stage came: the progress is the fresh record.
    EXPECT_EQ(Read("ShooterSave.kiv").rfind(kFreshProgress, 0), 0u) << Read("ShooterSave.kiv");
    EXPECT_EQ(Read("GlobalMain.kiv"), "\xEF\xBB\xBF{\"activeSaveIndex\":0,\"hasSave\":false}");
    EXPECT_NE(Read("StockSave.kiv").find("\xEF\xBB\xBF{"), std::string::npos);
    EXPECT_FALSE(Files::Exists(scratch.File("ShooterSave.kiv")));  // --data-dir was honoured
}

TEST_F(StartupSavesTest, ABrokenSaveFileIsKeptAsideAndTheGameStartsFromDefaults) {
    ASSERT_EQ(RunGame(folder.Path().string(), "2.5"), 0);
    std::string fresh = Read("ShooterSave.kiv");
    struct Case {
        const char* name;
        std::string contents;
    };
    for (const Case& c : {Case{"truncated", fresh.substr(0, fresh.size() / 2)},
                          Case{"garbage", std::string("\x00\xff garbage \x01", 13)}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(folder.File("ShooterSave.kiv.bad"));
        ASSERT_TRUE(Files::WriteWhole(folder.File("ShooterSave.kiv"), c.contents));
        ASSERT_TRUE(Files::WriteWhole(folder.File("StockSave.kiv"), c.contents));
        testsupport::LogRecorder log;
        ASSERT_EQ(RunGame(folder.Path().string(), "4", &log), 0);
        EXPECT_TRUE(log.Contains("ShooterSave starts from its defaults"));
        EXPECT_EQ(Read("ShooterSave.kiv.bad"), c.contents);
        EXPECT_EQ(Read("StockSave.kiv.bad"), c.contents);
        // The first stage came up and its progress was written over the defaults.
        EXPECT_NE(Read("ShooterSave.kiv").find("\"CompletedStageCount\":0"), std::string::npos);
        EXPECT_NE(Read("ShooterSave.kiv").find("{\"stage\":0,\"currentExp\":0"), std::string::npos);
    }
}

TEST_F(StartupSavesTest, ABadFlagStopsTheStartWithAOneLineMessage) {
    gametest::ResetGameProcess();
    std::vector<std::string> args = {"pegfall", "--seconds", "soon"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    testing::internal::CaptureStderr();
    EXPECT_EQ(game::RunProgram(static_cast<int>(argv.size()), argv.data()), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("--seconds takes a non-negative number"),
              std::string::npos);
}

}  // namespace
