/*
 * Checks whole-file writes, reads, appends and the setting aside of bad files, with failures
 * coming back as results and not as exceptions. A write goes to a temporary file beside the
 * target, which then takes the target's place, so a reader meets either the old contents or the
 * new. The last test puts this to the proof by killing a child process again and again while it
 * writes.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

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
    // Puts a leftover where the next write wants its temporary file; the write has to replace it
    // and not fail or append to it.
    ASSERT_TRUE(Files::WriteWhole(Files::TemporaryFor(file), "half-written garbage from a crash"));
    ASSERT_TRUE(Files::WriteWhole(file, "ok"));
    EXPECT_EQ(Files::Read(file).contents, "ok");
    EXPECT_FALSE(Files::Exists(Files::TemporaryFor(file)));
}

TEST_F(IoFilesTest, FailuresComeBackAsMessagesNamingTheFile) {
    auto missingFolder = dir.File("no-such-folder") / "x.kiv";
    IoResult write = Files::WriteWhole(missingFolder, "data");
    EXPECT_FALSE(write);
    // The path in the message is that of the temporary file, because creating it is the step that
    // fails.
    EXPECT_EQ(write.error, "cannot write " + missingFolder.string() + ".tmp: No such file or directory");

    ReadResult missing = Files::Read(dir.File("absent"));
    // An absent file is a state of its own without an error text, so a first start can be told
    // from a file that cannot be read.
    EXPECT_TRUE(missing.Missing());
    EXPECT_TRUE(missing.error.empty());

    ReadResult folder = Files::Read(dir.Path());
    EXPECT_TRUE(folder.Failed());
    EXPECT_EQ(folder.error, "cannot read " + dir.Path().string() + ": Is a directory");

    IoResult aside = Files::MoveAside(dir.File("absent"), dir.File("absent.bad"));
    EXPECT_EQ(aside.error,
              "cannot move aside " + dir.File("absent").string() + ": No such file or directory");
}

TEST_F(IoFilesTest, KeepAsideNumbersEachBadFileAndDropsTheOldestBeyondTen) {
    auto file = dir.File("save.kiv");
    auto badName = [](int n) {
        return n == 1 ? std::string("save.kiv.bad") : "save.kiv." + std::to_string(n) + ".bad";
    };
    // Fits the pattern of the kept names except that x is not a number, so the clean-up must leave
    // it alone.
    ASSERT_TRUE(Files::WriteWhole(dir.File("save.kiv.x.bad"), "not one of ours"));
    // Twelve files against a limit of ten: keeping the 11th drops number 1 and keeping the 12th
    // drops number 2, which leaves 3 to 12.
    for (int n = 1; n <= 12; ++n) {
        ASSERT_TRUE(Files::WriteWhole(file, "bad start " + std::to_string(n)));
        std::filesystem::path kept;
        ASSERT_TRUE(Files::KeepAside(file, kept)) << n;
        // Numbers go on from the highest one in use. When the 12th is kept, the name of number 1
        // is already free again, yet it is not reused.
        EXPECT_EQ(kept, dir.File(badName(n)));
        EXPECT_FALSE(Files::Exists(file));
    }
    EXPECT_FALSE(Files::Exists(dir.File(badName(1))));
    EXPECT_FALSE(Files::Exists(dir.File(badName(2))));
    for (int n = 3; n <= 12; ++n)
        EXPECT_EQ(Files::Read(dir.File(badName(n))).contents, "bad start " + std::to_string(n));
    EXPECT_TRUE(Files::Exists(dir.File("save.kiv.x.bad")));
    // Compared as text, "10" comes before "3", so this file would be dropped too early if age were
    // not judged by the number.
    EXPECT_TRUE(Files::Exists(dir.File("save.kiv.10.bad")));

    std::filesystem::path kept;
    IoResult missing = Files::KeepAside(dir.File("absent"), kept);
    EXPECT_FALSE(missing);
    EXPECT_EQ(Files::Read(dir.File(badName(3))).contents, "bad start 3") << "a failed move drops nothing";
}

TEST_F(IoFilesTest, RemoveMoveAsideAndAppend) {
    auto file = dir.File("save.kiv");
    EXPECT_TRUE(Files::Remove(file)) << "a missing file is not an error";

    ASSERT_TRUE(Files::WriteWhole(dir.File("save.kiv.bad"), "older bad file"));
    ASSERT_TRUE(Files::WriteWhole(file, "newer bad file"));
    // The target exists already and is replaced, unlike with KeepAside, which picks a new name.
    ASSERT_TRUE(Files::MoveAside(file, dir.File("save.kiv.bad")));
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_EQ(Files::Read(dir.File("save.kiv.bad")).contents, "newer bad file");

    ASSERT_TRUE(Files::Remove(dir.File("save.kiv.bad")));
    EXPECT_FALSE(Files::Exists(dir.File("save.kiv.bad")));

    ASSERT_TRUE(Files::Append(dir.File("log"), "one\n"));
    ASSERT_TRUE(Files::Append(dir.File("log"), "two\n"));
    EXPECT_EQ(Files::Read(dir.File("log")).contents, "one\ntwo\n");
}

// A child process rewrites a large file in a loop and is killed while it
// writes; whatever is on the disc afterwards must be one complete version.
// The child reports each finished write through a pipe; the kill follows a
// report at once, so it lands inside the next write (the child never pauses
// between writes) without the test timing anything.
TEST_F(IoFilesTest, KillDuringWritesLeavesOldOrNewFileNeverATornOne) {
    auto file = dir.File("big.json");
    auto contents = [](long generation) {
        Json j = Json::object();
        j["generation"] = generation;
        // The payload is 1 MiB, long enough for a kill to land inside a write. Its letter follows
        // the generation, 1 giving b and 2 giving c, so a mix of two neighbouring versions would
        // show.
        j["payload"] = std::string(1 << 20, static_cast<char>('a' + generation % 26));
        return DumpJson(j);
    };
    ASSERT_TRUE(Files::WriteWhole(file, contents(0)));

    long lastSeen = 0;
    int killedMidWrite = 0;
    // Runs 20 rounds at least, and goes on to at most 200 if none of the kills has yet left a
    // temporary file behind.
    for (int round = 0; round < 20 || (killedMidWrite == 0 && round < 200); ++round) {
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(progress[0]);
            // Each payload is built before the parent hears of the previous
            // write, so the kill that follows meets a write rather than the
            // building of a payload, however slow the build (sanitizers).
            std::string next = contents(lastSeen + 1);
            for (long generation = lastSeen + 1;; ++generation) {
                // Both write modes must survive a kill of the writer.
                auto mode = round % 2 ? Files::Mode::Atomic : Files::Mode::Durable;
                // The child leaves through _exit so that it does not run the parent's exit
                // handlers or go on with the test. The codes 3 and 4 tell a failed write from a
                // failed report.
                if (!Files::WriteWhole(file, next, mode)) _exit(3);
                next = contents(generation + 1);
                if (write(progress[1], "w", 1) != 1) _exit(4);
            }
        }
        // With the parent's copy of the write end closed, a child that dies early ends the pipe,
        // so the read below returns 0 instead of waiting for ever.
        close(progress[1]);
        // One to three finished writes, so the kill meets the file at different generations.
        for (int seen = 0; seen <= round % 3; ++seen) {
            pollfd wait{progress[0], POLLIN, 0};
            ASSERT_EQ(poll(&wait, 1, 60000), 1) << "the writer made no progress";
            char byte;
            ASSERT_EQ(read(progress[0], &byte, 1), 1);
        }
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        // Waits until the child is really gone; before that the file could still change under the
        // checks.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        close(progress[0]);
        // A child that left through _exit was not ended by a signal, so its own failures are
        // caught here.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed on its own, status " << status;

        // A finished write leaves no temporary file, so one found here means the kill came in
        // mid-write. The next round's first write replaces it.
        if (Files::Exists(Files::TemporaryFor(file))) ++killedMidWrite;

        ReadResult read = Files::Read(file);
        ASSERT_TRUE(read.Ok()) << read.error;
        JsonParseResult parsed = ParseJson(read.contents);
        ASSERT_TRUE(parsed.ok) << "round " << round << ": " << parsed.error;
        long generation = parsed.value.at("generation").get<long>();
        // The child began at lastSeen + 1 and reported at least one finished write, so the file
        // has to be newer than in the last round.
        ASSERT_GT(generation, lastSeen) << "a finished write was lost";
        // Parsing alone would accept a payload with wrong letters, so the whole text is compared
        // with what this generation must contain.
        ASSERT_EQ(read.contents, contents(generation)) << "round " << round;
        // The next child carries on from the version found on the disc, which may be newer than
        // the last one reported.
        lastSeen = generation;
    }
    EXPECT_GT(killedMidWrite, 0) << "no kill landed inside a write; the test proved little";
}
