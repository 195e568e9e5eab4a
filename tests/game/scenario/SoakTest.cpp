#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "tests/support/TempDataDir.h"

// The play driver runs as its own process, as a player's session would: the
// restart checks read only what the files carried over.
namespace {

#ifdef PEGFALL_PLAY_PATH
constexpr const char* kPlay = PEGFALL_PLAY_PATH;
#else
constexpr const char* kPlay = nullptr;
#endif

// Under the sanitizers the game runs many times slower: a shorter soak there.
#ifdef __SANITIZE_ADDRESS__
constexpr double kSoakMinutes = 3;
#else
constexpr double kSoakMinutes = 20;
#endif

double SoakMinutes() {
    const char* env = std::getenv("PEGFALL_SOAK_MINUTES");
    return env && *env ? std::atof(env) : kSoakMinutes;
}

struct PlayRun {
    int status = -1;
    std::vector<std::string> lines;

    std::vector<std::string> Starting(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& line : lines)
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
        return out;
    }
};

std::string Quote(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

PlayRun Play(const std::string& args, bool withStderr = false) {
    PlayRun run;
    std::string command = Quote(kPlay) + " " + args + (withStderr ? " 2>&1" : "");
    FILE* out = popen(command.c_str(), "r");
    if (!out) return run;
    std::string line;
    for (int c; (c = std::fgetc(out)) != EOF;) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        run.lines.push_back(line);
        line.clear();
    }
    if (!line.empty()) run.lines.push_back(line);
    int status = pclose(out);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

std::string WithoutFrameTime(const std::string& line) {
    return line.substr(0, line.find(" frame_ms="));
}

struct MinuteLine {
    int minute = 0, stage = 0;
    double coins = 0;
    long balls = 0;
    double frameMs = 0;
};

bool ParseMinute(const std::string& line, MinuteLine& m) {
    char coins[64] = {};
    if (std::sscanf(line.c_str(), "minute=%d stage=%d coins=%63s balls=%ld frame_ms=%lf", &m.minute, &m.stage,
                    coins, &m.balls, &m.frameMs) != 5)
        return false;
    char* end = nullptr;
    m.coins = std::strtod(coins, &end);
    return *end == '\0';
}

// One line per problem: a save that is not the byte-order mark and a JSON
// object, unreadable preferences, or a save the game had to keep aside.
std::vector<std::string> SaveProblems(const std::filesystem::path& folder, int& saves) {
    std::vector<std::string> problems;
    saves = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        std::string ext = entry.path().extension().string();
        if (ext == ".bad") problems.push_back(name + " was kept aside");
        if (ext != ".kiv" && name != "preferences.json") continue;
        std::string text = engine::Files::Read(entry.path()).contents;
        if (ext == ".kiv") {
            ++saves;
            if (text.rfind("\xEF\xBB\xBF", 0) != 0) {
                problems.push_back(name + " has no byte-order mark");
                continue;
            }
            text.erase(0, 3);
        }
        auto json = nlohmann::json::parse(text, nullptr, false);
        if (json.is_discarded() || !json.is_object()) problems.push_back(name + " is not a JSON object");
    }
    return problems;
}

class Soak : public ::testing::Test {
protected:
    void SetUp() override {
        if (!kPlay) GTEST_SKIP() << "built without the play driver (PEGFALL_BUILD_BENCH=OFF)";
    }
    std::string In(const testsupport::TempDataDir& dir) const {
        return " --data-dir " + Quote(dir.Path().string());
    }
};

TEST_F(Soak, LongPlayKeepsSoundCoinsAndSavesAndARestartContinuesTheStageAndLayout) {
    testsupport::TempDataDir dir;
    double minutes = SoakMinutes();
    PlayRun run = Play("--minutes " + std::to_string(minutes) + " --seed 11 --layout" + In(dir));
    ASSERT_EQ(run.status, 0) << "the driver stopped early (3: a coin balance broke)";

    std::vector<std::string> lines = run.Starting("minute=");
    ASSERT_EQ(lines.size(), static_cast<size_t>(minutes));
    int lastStage = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        MinuteLine m;
        ASSERT_TRUE(ParseMinute(lines[i], m)) << lines[i];
        EXPECT_EQ(m.minute, static_cast<int>(i) + 1);
        EXPECT_TRUE(std::isfinite(m.coins) && m.coins >= 0) << lines[i];
        EXPECT_GE(m.stage, lastStage) << lines[i];
        lastStage = m.stage;
    }
    EXPECT_GT(lastStage, 0) << "the player never finished a stage";

    int saves = 0;
    EXPECT_EQ(SaveProblems(dir.Path(), saves), std::vector<std::string>{});
    EXPECT_GE(saves, 3) << "progress, currencies and settings are saved";

    std::vector<std::string> ended = run.Starting("layout end ");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_NE(ended[0].find("ACTIVE_SLOT_0="), std::string::npos) << ended[0];
    PlayRun again = Play("--minutes 0.05 --seed 11 --layout" + In(dir));
    ASSERT_EQ(again.status, 0);
    std::vector<std::string> started = again.Starting("layout start ");
    ASSERT_EQ(started.size(), 1u) << "the grid was not built after the restart";
    EXPECT_EQ(started[0].substr(13), ended[0].substr(11));
}

TEST_F(Soak, TheSameSeedAndFilesGiveTheSameLinesButTheFrameTime) {
    std::vector<std::string> runs[2];
    for (auto& lines : runs) {
        testsupport::TempDataDir dir;
        PlayRun run = Play("--minutes 2 --seed 5" + In(dir));
        ASSERT_EQ(run.status, 0);
        for (const auto& line : run.lines) lines.push_back(WithoutFrameTime(line));
    }
    // A line a minute, and one per stage that ended, with how long it lasted.
    auto count = [&](const char* start) {
        return std::count_if(runs[0].begin(), runs[0].end(),
                             [start](const std::string& l) { return l.rfind(start, 0) == 0; });
    };
    EXPECT_EQ(count("minute="), 2);
    EXPECT_GE(count("stage="), 1);
    EXPECT_EQ(count("minute=") + count("stage="), static_cast<long>(runs[0].size()));
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(Soak, BadCommandLinesAreRefusedWithTheirReason) {
    const struct {
        const char* args;
        const char* message;
    } cases[] = {
        {"", "pegfall-play: --minutes is required"},
        {"--minutes -1", "pegfall-play: --minutes takes a non-negative number, not \"-1\""},
        {"--minutes nan", "pegfall-play: --minutes takes a non-negative number, not \"nan\""},
        {"--minutes 1 --seed x", "pegfall-play: --seed takes a non-negative whole number, not \"x\""},
        {"--minutes", "pegfall-play: --minutes takes a number of minutes"},
        {"--minutes 1 --fast", "pegfall-play: unknown option --fast"},
        {"--check-saves", "pegfall-play: --check-saves needs --data-dir"},
    };
    for (const auto& c : cases) {
        PlayRun run = Play(c.args, true);
        EXPECT_EQ(run.status, 2) << c.args;
        ASSERT_FALSE(run.lines.empty()) << c.args;
        EXPECT_EQ(run.lines[0], c.message) << c.args;
    }
}

TEST_F(Soak, TheSaveCheckNamesATornFile) {
    testsupport::TempDataDir dir;
    ASSERT_EQ(Play("--minutes 0.05" + In(dir)).status, 0);
    std::string stock = engine::Files::Read(dir.File("StockSave.kiv")).contents;
    ASSERT_GT(stock.size(), 10u);
    ASSERT_TRUE(engine::Files::WriteWhole(dir.File("StockSave.kiv"), stock.substr(0, stock.size() / 2)));
    PlayRun check = Play("--check-saves" + In(dir));
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(std::find(check.lines.begin(), check.lines.end(), "bad StockSave.kiv: not valid JSON"),
              check.lines.end());
    EXPECT_NE(std::find(check.lines.begin(), check.lines.end(), "ok ShooterSave.kiv"), check.lines.end());
}

}  // namespace
