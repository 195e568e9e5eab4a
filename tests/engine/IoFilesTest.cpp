#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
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
// The child reports each finished write through a pipe, so every round waits
// for real progress and then kills somewhere within the next few writes.
TEST_F(IoFilesTest, KillDuringWritesLeavesOldOrNewFileNeverATornOne) {
    auto file = dir.File("big.json");
    auto contents = [](long generation) {
        Json j = Json::object();
        j["generation"] = generation;
        j["payload"] = std::string(1 << 20, static_cast<char>('a' + generation % 26));
        return DumpJson(j);
    };
    ASSERT_TRUE(Files::WriteWhole(file, contents(0)));

    std::mt19937 pick(12345);
    long lastSeen = 0;
    int killedMidWrite = 0;
    // At least 20 kills; on a loaded machine more, until one lands inside a write.
    for (int round = 0; round < 20 || (killedMidWrite == 0 && round < 200); ++round) {
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        auto forked = std::chrono::steady_clock::now();
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(progress[0]);
            for (long generation = lastSeen + 1;; ++generation) {
                // Both write modes must survive a kill of the writer.
                auto mode = round % 2 ? Files::Mode::Atomic : Files::Mode::Durable;
                if (!Files::WriteWhole(file, contents(generation), mode)) _exit(3);
                if (write(progress[1], "w", 1) != 1) _exit(4);
            }
        }
        close(progress[1]);
        pollfd wait{progress[0], POLLIN, 0};
        ASSERT_EQ(poll(&wait, 1, 60000), 1) << "the writer made no progress";
        auto oneWrite = std::chrono::steady_clock::now() - forked;
        auto upTo = std::chrono::duration_cast<std::chrono::microseconds>(oneWrite).count() * 3;
        std::this_thread::sleep_for(std::chrono::microseconds(
            std::uniform_int_distribution<long>(0, static_cast<long>(std::max<long long>(upTo, 1)))(pick)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        close(progress[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed on its own, status " << status;

        if (Files::Exists(Files::TemporaryFor(file))) ++killedMidWrite;

        ReadResult read = Files::Read(file);
        ASSERT_TRUE(read.Ok()) << read.error;
        JsonParseResult parsed = ParseJson(read.contents);
        ASSERT_TRUE(parsed.ok) << "round " << round << ": " << parsed.error;
        long generation = parsed.value.at("generation").get<long>();
        ASSERT_GT(generation, lastSeen) << "a finished write was lost";
        ASSERT_EQ(read.contents, contents(generation)) << "round " << round;
        lastSeen = generation;
    }
    EXPECT_GT(killedMidWrite, 0) << "no kill landed inside a write; the test proved little";
}
