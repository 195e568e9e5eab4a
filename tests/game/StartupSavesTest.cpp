/*
 * Runs the game against data folders in different states and checks the save files, exit statuses
 * and messages that result. Fresh and damaged folders go through RunGame, command lines through
 * RunWith in this process, and unreadable folders through a forked child that can give up root.
 * The last test drives GameSession by hand, since it has to look at a label inside the running
 * world. The runs made here directly share process-wide state, so each is bracketed by
 * ResetGameProcess and followed by clearing the data folder override.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "engine/ui/UiLabel.h"
#include "game/GameSession.h"
#include "game/Program.h"
#include "game/hud/SaveProblemNotice.h"
#include "services/stock/StockStatic.h"
#include "tests/game/GameProcess.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempDataDir.h"
#include "tests/support/WriterThread.h"

using engine::Files;

namespace {

using gametest::RunGame;

// The record's defaults up to the stage entries (the boosters add theirs at start).
const char* const kFreshProgress =
    "\xEF\xBB\xBF{\"LastShooterLevel\":0,\"LastMinShooterLevelCount\":0,\"CompletedStageCount\":0,"
    "\"StageInfoList\":[],";

class StartupSavesTest : public ::testing::Test {
protected:
    std::string Read(const char* name) { return Files::Read(folder.File(name)).contents; }
    void ExpectFreshFiles(const testsupport::TempDataDir& folder);
    void ExpectUnwritableFolderFails(const std::string& name);

    testsupport::TempDataDir scratch;  // keeps the environment's folder away
    testsupport::TempDataDir folder;
};

// In line as the tests write, and on the writer thread as the game does: the
// program's end waits for the last writes.
TEST_F(StartupSavesTest, AnEmptyDataFolderGetsEverySaveFileWithItsDefaults) {
    for (bool inLine : {true, false}) {
        SCOPED_TRACE(inLine ? "in line" : "writer thread");
        // Hides the fixture's folder on purpose: each pass needs an empty one, or the second would
        // start from the files the first had saved.
        testsupport::TempDataDir folder;
        std::optional<testsupport::WriterThread> thread;
        if (!inLine) thread.emplace();
        ExpectFreshFiles(folder);
    }
}

// The parameter hides the member of the same name, so the checks read the caller's folder, while
// scratch still means the fixture's.
void StartupSavesTest::ExpectFreshFiles(const testsupport::TempDataDir& folder) {
    ASSERT_EQ(RunGame(folder.Path().string(), "2.5"), 0);
    // Quit before the first stage came: every record is its fresh self, the
    // boosters' rows and the stock flag and rows added at start.
    const std::pair<const char*, std::string> fresh[] = {
        {"ShooterSave.kiv",
         std::string(kFreshProgress) +
             "\"BoosterInfoList\":[{\"id\":\"booster_attackspeed\",\"count\":0},{\"id\":\"booster_"
             "ballvalue\","
             "\"count\":0},{\"id\":\"booster_collectorlevel\",\"count\":0},{\"id\":\"booster_shootcount\","
             "\"count\":0}],\"LastPurchasedMergeOfferLevel\":0}"},
        {"TutorialSave.kiv",
         "\xEF\xBB\xBF{\"TutorialSaveInfoDict\":{\"keyValuePairs\":[]},\"TutorialFinished\":false}"},
        {"StockSave.kiv",
         "\xEF\xBB\xBF{\"IsFirstTimeStocksGiven\":true,\"StocksSaveList\":[{\"stockId\":0,\"stockValue\":0.0}"
         ","
         "{\"stockId\":1,\"stockValue\":0.0},{\"stockId\":2,\"stockValue\":0.0}]}"},
        {"Popup_Global.kiv", "\xEF\xBB\xBF{}"},
        {"Settings.kiv",
         "\xEF\xBB\xBF{\"qualityIndex\":-1,\"resolutionIndex\":-1,\"textureQualityIndex\":-1,\"aaIndex\":-1,"
         "\"isFullscreen\":false,\"masterVolume\":100.0,\"musicVolume\":100.0,\"sfxVolume\":100.0,"
         "\"isHapticActive\":true,\"isSfxActive\":true,\"isMusicActive\":true}"},
        {"GlobalMain.kiv", "\xEF\xBB\xBF{\"activeSaveIndex\":0,\"hasSave\":false}"},
        {"IngameMain.kiv", "\xEF\xBB\xBF{}"},
    };
    for (const auto& [name, contents] : fresh)
        EXPECT_EQ(Files::Read(folder.File(name)).contents, contents) << name;
    EXPECT_FALSE(Files::Exists(scratch.File("ShooterSave.kiv")));  // --data-dir was honoured
}

TEST_F(StartupSavesTest, ABrokenSaveFileIsKeptAsideAndTheGameStartsFromDefaults) {
    ASSERT_EQ(RunGame(folder.Path().string(), "2.5"), 0);
    // Taken from a real run, so the truncated case below is a true prefix of what the game writes,
    // cut in the middle of the JSON.
    std::string fresh = Read("ShooterSave.kiv");
    struct Case {
        const char* name;
        std::string contents;
    };
    // The garbage needs its explicit length: it begins with a null byte, and a string built from
    // the bare literal would end there and be empty.
    for (const Case& c : {Case{"truncated", fresh.substr(0, fresh.size() / 2)},
                          Case{"garbage", std::string("\x00\xff garbage \x01", 13)}}) {
        SCOPED_TRACE(c.name);
        // Clears the copies left by the previous case, so the .bad checks below can be met only by
        // files set aside in this pass. On the first pass there is nothing to remove, which is not
        // an error.
        std::filesystem::remove(folder.File("ShooterSave.kiv.bad"));
        std::filesystem::remove(folder.File("StockSave.kiv.bad"));
        ASSERT_TRUE(Files::WriteWhole(folder.File("ShooterSave.kiv"), c.contents));
        ASSERT_TRUE(Files::WriteWhole(folder.File("StockSave.kiv"), c.contents));
        testsupport::LogRecorder log;
        // Four seconds, not the 2.5 used above, because the checks at the end need the first stage
        // to have come up and been saved.
        ASSERT_EQ(RunGame(folder.Path().string(), "4", &log), 0);
        EXPECT_TRUE(log.Contains("ShooterSave starts from its defaults"));
        EXPECT_EQ(Read("ShooterSave.kiv.bad"), c.contents);
        EXPECT_EQ(Read("StockSave.kiv.bad"), c.contents);
        // The first stage came up and its progress was written over the defaults.
        EXPECT_NE(Read("ShooterSave.kiv").find("\"CompletedStageCount\":0"), std::string::npos);
        EXPECT_NE(Read("ShooterSave.kiv").find("{\"stage\":0,\"currentExp\":0"), std::string::npos);
    }
}

// The program's exit status, with what it wrote to stdout and stderr.
struct Outcome {
    int status;
    std::string out, err;
};
// Runs the program inside the test process and returns what it printed. The arguments come by
// value because argv needs writable strings; the program name is inserted before the pointers are
// taken, as a later insert could move the strings and leave argv dangling.
Outcome RunWith(std::vector<std::string> args) {
    gametest::ResetGameProcess();
    args.insert(args.begin(), "pegfall");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int status = game::RunProgram(static_cast<int>(argv.size()), argv.data());
    std::string out = testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    // Keeps a --data-dir given to this run from carrying over into whatever runs next in the
    // process.
    engine::DataFolder::ClearOverride();
    gametest::ResetGameProcess();
    return {status, out, err};
}

// Compared whole, final newline included: after the error line on stderr for a bad flag, and alone
// on stdout for help.
const char* const kUsage =
    "usage: pegfall [--headless] [--seconds N] [--seed N] [--data-dir DIR] [--screenshot FILE]\n";

TEST_F(StartupSavesTest, ABadFlagStopsTheStartWithTheUsageLine) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const char* const seconds = "--seconds takes a non-negative number";
    const char* const seed = "--seed takes a non-negative whole number";
    // Many of these would pass a lenient parser: strtod accepts "nan", "inf" and " 2", and
    // strtoull accepts "+3" and wraps "-3" round to a huge value. A flag with its value missing
    // must give the same message as one with a bad value.
    const Case cases[] = {
        {{"--seconds", "soon"}, seconds},
        {{"--seconds", "nan"}, seconds},
        {{"--seconds", "inf"}, seconds},
        {{"--seconds", "-1"}, seconds},
        {{"--seconds", "1e999"}, seconds},
        {{"--seconds", " 2"}, seconds},
        {{"--seconds", ""}, seconds},
        {{"--seconds"}, seconds},
        {{"--seed", "1.5"}, seed},
        {{"--seed", "1e30"}, seed},
        {{"--seed", "inf"}, seed},
        {{"--seed", "nan"}, seed},
        {{"--seed", "-3"}, seed},
        {{"--seed", "+3"}, seed},
        {{"--seed", "18446744073709551616"}, seed},  // one past the largest
        {{"--seed", ""}, seed},
        {{"--data-dir", ""}, "--data-dir takes a folder"},
        {{"--bogus"}, "unknown option --bogus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        Outcome o = RunWith(c.args);
        // Status 2 means a bad command line, distinct from the 1 expected below when the data
        // folder is the trouble.
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.err, "pegfall: " + std::string(c.message) + "\n" + kUsage);
        EXPECT_EQ(o.out, "");
    }
}

TEST_F(StartupSavesTest, HelpPrintsTheUsageAndTheLargestSeedIsTaken) {
    for (const char* help : {"--help", "-h"}) {
        Outcome o = RunWith({help});
        EXPECT_EQ(o.status, 0);
        EXPECT_EQ(o.out, kUsage);
        EXPECT_EQ(o.err, "");
    }
    // This seed is 2^64 - 1, the largest 64-bit unsigned value; the table above rejects the next
    // number up, so the two tests pin both sides of the limit.
    Outcome o = RunWith({"--headless", "--seconds", "0.5", "--seed", "18446744073709551615", "--data-dir",
                         folder.Path().string()});
    EXPECT_EQ(o.status, 0) << o.err;
}

// Runs the program in a child process as an ordinary user (when the tests
// run as root, who may read every folder); returns its status and stderr.
Outcome RunAsOrdinaryUser(const std::vector<std::string>& args, const char* home = nullptr) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {-1, "", "pipe failed"};
    // The child can change its user, environment and log sink freely, since none of that reaches
    // the parent's process. Only stderr is piped back.
    pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        dup2(pipeFds[1], STDERR_FILENO);
        // The group must go first: once setuid has given up root, the process may no longer change
        // its group. Status 98 shows a failed switch apart from the statuses the tests expect.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(98);
        if (home) {
            // Both variables are removed so that HOME alone decides the default folder. Without a
            // home argument the environment stays as inherited.
            unsetenv("PEGFALL_DATA_DIR");
            unsetenv("XDG_DATA_HOME");
            setenv("HOME", home, 1);
        }
        gametest::ResetGameProcess();
        std::vector<std::string> all = {"pegfall", "--headless", "--seconds", "1"};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        engine::Log::SetSink({});  // only the program's own lines
        // _exit rather than a return or exit, so the child never goes on to run the remaining
        // tests, nor the exit handlers and buffered output it copied from the parent.
        _exit(game::RunProgram(static_cast<int>(argv.size()), argv.data()));
    }
    // The parent must close its own write end, or the read loop below would never see the end of
    // the pipe and would hang.
    close(pipeFds[1]);
    std::string err;
    char buffer[512];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        err.append(buffer, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    // Waits only after the pipe is drained; in the other order, a child that filled the pipe would
    // block on its write while the parent waited for it.
    waitpid(child, &status, 0);
    // A child killed by a signal has no exit status and is reported as -1, so a crash cannot match
    // an expected status.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, "", err};
}

TEST_F(StartupSavesTest, AFolderTheUserMayNotReadEndsTheStartWithOneLine) {
    auto locked = folder.File("someone-else");
    std::filesystem::create_directory(locked);
    // For root, owner-only access is enough, because the child runs as another user. For an
    // ordinary user the child is the owner, so the owner's rights have to go as well.
    std::filesystem::permissions(
        locked, geteuid() == 0 ? std::filesystem::perms::owner_all : std::filesystem::perms::none);
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* home;
        std::filesystem::path folder;
    };
    // The first case names the folder outright; the second passes no flag, so the path in the
    // message must be the one derived from HOME.
    const Case cases[] = {
        {"--data-dir inside it", {"--data-dir", (locked / "pegfall").string()}, nullptr, locked / "pegfall"},
        {"HOME inside it", {}, locked.c_str(), locked / ".local" / "share" / "pegfall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome o = RunAsOrdinaryUser(c.args, c.home);
        EXPECT_EQ(o.status, 1);
        EXPECT_EQ(o.err,
                  "pegfall: cannot use the data folder " + c.folder.string() + ": Permission denied\n");
    }
    // A recursive delete has to open the folder, so the owner gets access back before the fixture
    // goes away. The checks above are EXPECTs, which do not return early, so this line is still
    // reached when they fail.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
}

// A data folder that is a plain file: nothing can be saved, but the game
// plays to the end, warns once and says so in its exit status.
TEST_F(StartupSavesTest, AFolderThatCannotBeWrittenPlaysWarnsOnceAndFailsAtTheEnd) {
    for (bool inLine : {true, false}) {
        SCOPED_TRACE(inLine ? "in line" : "writer thread");
        std::optional<testsupport::WriterThread> thread;
        if (!inLine) thread.emplace();
        // Each pass gets its own file name, as both use the fixture's one folder.
        ExpectUnwritableFolderFails(inLine ? "in-line" : "thread");
    }
}

void StartupSavesTest::ExpectUnwritableFolderFails(const std::string& name) {
    auto notAFolder = folder.File(name);
    // A path below a plain file fails with "Not a directory" for every user, root included, so
    // this needs no child process or permission change.
    ASSERT_TRUE(Files::WriteWhole(notAFolder, "x"));
    testsupport::LogRecorder log;
    gametest::ResetGameProcess();
    std::vector<std::string> args = {"pegfall", "--headless", "--seconds",
                                     "6",       "--data-dir", notAFolder.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    testing::internal::CaptureStderr();
    int status = game::RunProgram(static_cast<int>(argv.size()), argv.data());
    std::string err = testing::internal::GetCapturedStderr();
    engine::DataFolder::ClearOverride();
    EXPECT_EQ(status, 1);
    size_t warnings = 0;
    // Adds one for each matching line. The sum must be exactly 1 although the run goes on for six
    // seconds of game time.
    for (const auto& line : log.Lines()) warnings += line.text.starts_with("cannot save ");
    EXPECT_EQ(warnings, 1u);
    // The last line says why (the log file's own complaint may come before).
    const std::string last =
        "pegfall: progress could not be saved: cannot write " + notAFolder.string() + "/";
    // Searching from the end finds the last message, and the leading newline ties the match to the
    // start of a line; at + 1 then steps over that newline.
    size_t at = err.rfind("\npegfall: ");
    ASSERT_NE(at, std::string::npos) << err;
    // Only the text up to the folder's slash and the closing reason are compared, which leaves
    // open which save file was the one to fail.
    EXPECT_EQ(err.substr(at + 1, last.size()), last) << err;
    EXPECT_TRUE(err.ends_with(": Not a directory\n")) << err;
    gametest::ResetGameProcess();
}

TEST_F(StartupSavesTest, InTheGameSceneThePlayerIsToldOnceThatProgressCannotBeSaved) {
    auto notAFolder = folder.File("plain-file");
    ASSERT_TRUE(Files::WriteWhole(notAFolder, "x"));
    testsupport::LogRecorder log;
    gametest::ResetGameProcess();
    std::string error;
    ASSERT_TRUE(game::GameSession::Prepare({.dataDir = notAFolder.string()}, error)) << error;
    {
        // The inner block destroys the world before Finish is called below.
        engine::World world({.headless = true});
        ASSERT_TRUE(game::GameSession::Start(world, error)) << error;
        // Stops at the first frame in the game scene, or after 1200 frames, which is 20 seconds at
        // 60 a second; the assertion after it turns running out of frames into a failure.
        for (int frame = 0; frame < 1200 && world.ActiveScene().Name() != "Game Scene"; ++frame)
            world.Step(1.0 / 60);
        ASSERT_EQ(world.ActiveScene().Name(), "Game Scene");
        world.StepSeconds(0.5);
        std::vector<game::SaveProblemNotice*> notices;
        for (const auto& root : world.ActiveScene().Roots())
            for (auto* n : root->GetComponentsInChildren<game::SaveProblemNotice>(true)) notices.push_back(n);
        // An ASSERT, because the next line takes the first element and would read past an empty
        // vector.
        ASSERT_EQ(notices.size(), 1u);
        const game::SaveProblemNotice& notice = *notices[0];
        ASSERT_TRUE(notice.HasShown());
        const std::string text = notice.Label()->Text();
        // rfind with position 0 can match only at the very start, so this is a prefix test; the
        // file name and reason that follow are left open.
        EXPECT_EQ(text.rfind("Progress can't be saved: cannot write " + notAFolder.string() + "/", 0), 0u)
            << text;
        EXPECT_TRUE(notice.Label()->Owner().ActiveInHierarchy());
        // Half a second has already passed in the scene, so a full kShownSeconds more takes the
        // notice past its end.
        world.StepSeconds(game::SaveProblemNotice::kShownSeconds);
        EXPECT_FALSE(notice.Label()->Owner().ActiveInHierarchy()) << "shown once, then gone";
        KivExtras::StockStatic::DecreaseStock(KivExtras::StockTypes::Coin, 0);  // another failed write
        world.StepSeconds(1);
        EXPECT_FALSE(notice.Label()->Owner().ActiveInHierarchy()) << "not shown again";
        world.Quit();
    }
    EXPECT_EQ(game::GameSession::Finish().rfind("progress could not be saved: ", 0), 0u);
    engine::DataFolder::ClearOverride();
    gametest::ResetGameProcess();
}

}  // namespace
