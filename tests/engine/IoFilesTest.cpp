#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/io/Files.h"
#include "engine/io/JsonRecord.h"
#include "tests/support/TempDataDir.h"

using namespace engine;

namespace {

class IoFilesTest : public ::testing::Test {
protected:
    testsupport::TempDataDir dir;
};

}  // namespace

TEST_F(IoFilesTest, WriteReplacesWholeContentsAndLeavesNoTemporary) {
    auto file = dir.File("a.txt");
    ASSERT_TRUE(Files::WriteWhole(file, "first version, rather long"));
    ASSERT_TRUE(Files::WriteWhole(file, "second"));
    ReadResult read = Files::Read(file);
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.contents, "second");
    EXPECT_FALSE(Files::Exists(Files::TemporaryFor(file)));
}

TEST_F(IoFilesTest, StaleTemporaryFromACrashIsOverwritten) {
    auto file = dir.File("a.txt");
    ASSERT_TRUE(Files::WriteWhole(Files::TemporaryFor(file), "half-written garbage from a crash"));
    ASSERT_TRUE(Files::WriteWhole(file, "ok"));
    EXPECT_EQ(Files::Read(file).contents, "ok");
    EXPECT_FALSE(Files::Exists(Files::TemporaryFor(file)));
}

TEST_F(IoFilesTest, FailuresComeBackAsMessagesNamingTheFile) {
    auto missingFolder = dir.File("no-such-folder") / "x.kiv";
    IoResult write = Files::WriteWhole(missingFolder, "data");
    EXPECT_FALSE(write);
    EXPECT_EQ(write.error, "cannot write " + missingFolder.string() + ".tmp: No such file or directory");

    ReadResult missing = Files::Read(dir.File("absent"));
    EXPECT_TRUE(missing.Missing());
    EXPECT_TRUE(missing.error.empty());

    ReadResult folder = Files::Read(dir.Path());
    EXPECT_TRUE(folder.Failed());
    EXPECT_EQ(folder.error, "cannot read " + dir.Path().string() + ": Is a directory");

    IoResult aside = Files::MoveAside(dir.File("absent"), dir.File("absent.bad"));
    EXPECT_EQ(aside.error,
              "cannot move aside " + dir.File("absent").string() + ": No such file or directory");
}

TEST_F(IoFilesTest, RemoveMoveAsideAndAppend) {
    auto file = dir.File("save.kiv");
    EXPECT_TRUE(Files::Remove(file)) << "a missing file is not an error";

    ASSERT_TRUE(Files::WriteWhole(dir.File("save.kiv.bad"), "older bad file"));
    ASSERT_TRUE(Files::WriteWhole(file, "newer bad file"));
    ASSERT_TRUE(Files::MoveAside(file, dir.File("save.kiv.bad")));
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_EQ(Files::Read(dir.File("save.kiv.bad")).contents, "newer bad file");

    ASSERT_TRUE(Files::Remove(dir.File("save.kiv.bad")));
    EXPECT_FALSE(Files::Exists(dir.File("save.kiv.bad")));

    ASSERT_TRUE(Files::Append(dir.File("log"), "one\n"));
    ASSERT_TRUE(Files::Append(dir.File("log"), "two\n"));
    EXPECT_EQ(Files::Read(dir.File("log")).contents, "one\ntwo\n");
}

// A child process rewrites a large file in a loop and is killed at random
// moments; whatever is on the disc afterwards must be one complete version.
TEST_F(IoFilesTest, KillDuringWritesLeavesOldOrNewFileNeverATornOne) {
    auto file = dir.File("big.json");
    auto contents = [](long generation) {
        Json j = Json::object();
        j["generation"] = generation;
        j["payload"] = std::string(3 << 20, static_cast<char>('a' + generation % 26));
        return DumpJson(j);
    };
    ASSERT_TRUE(Files::WriteWhole(file, contents(0)));

    std::mt19937 pick(12345);
    long lastSeen = 0;
    int changed = 0;
    for (int round = 0; round < 20; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (long generation = lastSeen + 1;; ++generation)
                if (!Files::WriteWhole(file, contents(generation))) _exit(3);
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(pick)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed on its own, status " << status;

        ReadResult read = Files::Read(file);
        ASSERT_TRUE(read.Ok()) << read.error;
        JsonParseResult parsed = ParseJson(read.contents);
        ASSERT_TRUE(parsed.ok) << "round " << round << ": " << parsed.error;
        long generation = parsed.value.at("generation").get<long>();
        ASSERT_GE(generation, lastSeen);
        ASSERT_EQ(read.contents, contents(generation)) << "round " << round;
        if (generation != lastSeen) ++changed;
        lastSeen = generation;
    }
    EXPECT_GT(changed, 0) << "the writer never finished a file; the test proved nothing";
}
