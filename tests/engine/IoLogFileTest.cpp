/*
 * Checks the log file through real files in a fresh temporary folder: messages are written with
 * LogFile, read back with Files::Read, and compared once the changing timestamps are cut off. The
 * cases cover appending, rotation on opening, chaining in front of an existing sink, and a path
 * that cannot be written.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/LogFile.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempDataDir.h"

using namespace engine;

namespace {

// Each line must hold at least the 24 stamp characters and end in a newline, since the loop moves
// on by finding that newline.
std::string WithoutTimestamps(const std::string& text) {
    // "YYYY-MM-DD hh:mm:ss.mmm " is 24 characters at the start of each line.
    std::string out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // The + 1 keeps the newline: "[info] first run" ends at 40, so 40 - 0 - 24 + 1 copies 17
        // characters.
        out += text.substr(start + 24, end - start - 24 + 1);
        start = end + 1;
    }
    return out;
}

}  // namespace

TEST(IoLogFileTest, AppendsOneLinePerMessageAcrossRuns) {
    testsupport::TempDataDir dir;
    auto file = dir.File("game.log");
    // This temporary is gone at the end of the statement, so the next LogFile opens a file that
    // already has a line.
    LogFile(file).Write(LogLevel::Info, "first run");
    LogFile second(file);
    second.Write(LogLevel::Warning, "second run");
    second.Write(LogLevel::Error, "with\ttab");
    EXPECT_EQ(WithoutTimestamps(Files::Read(file).contents),
              "[info] first run\n[warning] second run\n[error] with\ttab\n");
}

TEST(IoLogFileTest, AnOversizedLogIsRotatedWhenOpened) {
    testsupport::TempDataDir dir;
    auto file = dir.File("game.log");
    // 201 bytes with the newline, well over the limit of 100 given below.
    ASSERT_TRUE(Files::WriteWhole(file, std::string(200, 'x') + "\n"));
    LogFile log(file, 100);
    log.Write(LogLevel::Info, "fresh");
    EXPECT_EQ(WithoutTimestamps(Files::Read(file).contents), "[info] fresh\n");
    EXPECT_EQ(Files::Read(dir.File("game.log.old")).contents.size(), 201u);
}

TEST(IoLogFileTest, InstalledSinkWritesToTheDataFolderAndPassesOn) {
    testsupport::TempDataDir dir;
    testsupport::LogRecorder recorder;
    Log::Sink previous = LogFile::InstallInDataFolder();
    Log::Warning("to both");
    // Putting the earlier sink back takes the file out of the chain, so the next warning must
    // reach the recorder alone.
    Log::SetSink(std::move(previous));
    Log::Warning("only to the recorder");
    EXPECT_EQ(WithoutTimestamps(Files::Read(DataFolder::File(LogFile::FileName())).contents),
              "[warning] to both\n");
    ASSERT_EQ(recorder.Lines().size(), 2u);
    EXPECT_EQ(recorder.Lines()[0].text, "to both");
}

TEST(IoLogFileTest, AnUnwritableLogDoesNotThrow) {
    testsupport::TempDataDir dir;
    // The folder is not created, so the write has nowhere to go and the failure shows only in
    // Failed().
    LogFile log(dir.File("missing-folder") / "game.log");
    log.Write(LogLevel::Info, "lost");
    EXPECT_TRUE(log.Failed());
}
