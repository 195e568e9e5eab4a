#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/WriteBehind.h"
#include "tests/support/TempDataDir.h"
#include "tests/support/WriterThread.h"

using engine::Files;
using engine::IoResult;
using engine::WriteBehind;

namespace {

std::vector<std::pair<std::string, IoResult>> Results() {
    std::vector<std::pair<std::string, IoResult>> out;
    WriteBehind::Collect([&](const std::string& key, const IoResult& r) { out.emplace_back(key, r); });
    return out;
}

}  // namespace

// Whichever way it writes, the file ends with the last text asked for, each
// file's results say so, and a file that cannot be written says why.
TEST(IoWriteBehindTest, EveryFileEndsWithItsLastTextAndFailuresComeBackNamingTheFile) {
    for (bool inLine : {true, false}) {
        SCOPED_TRACE(inLine ? "in line" : "writer thread");
        testsupport::TempDataDir dir;
        testsupport::WriterThread thread;
        WriteBehind::SetInLine(inLine);
        auto blocked = dir.File("plain") / "x.kiv";  // inside a plain file
        ASSERT_TRUE(Files::WriteWhole(dir.File("plain"), "x"));
        std::string text;
        for (int i = 0; i < 200; ++i) {
            text = "a" + std::to_string(i) + std::string(static_cast<size_t>(i) * 97, 'a');
            WriteBehind::Submit("a", dir.File("a.kiv"), text);
            text = "b" + std::to_string(i);
            WriteBehind::Submit("b", dir.File("b.kiv"), text);
        }
        text = "never";
        WriteBehind::Submit("blocked", blocked, text);
        WriteBehind::Wait();
        EXPECT_FALSE(WriteBehind::Pending("a"));
        EXPECT_EQ(Files::Read(dir.File("a.kiv")).contents, "a199" + std::string(199 * 97, 'a'));
        EXPECT_EQ(Files::Read(dir.File("b.kiv")).contents, "b199");
        std::map<std::string, std::vector<IoResult>> byFile;
        for (auto& [key, result] : Results()) byFile[key].push_back(result);
        ASSERT_EQ(byFile.size(), 3u);
        for (const char* key : {"a", "b"}) {
            // Writes that waited behind a newer one were replaced by it.
            EXPECT_GE(byFile[key].size(), 1u);
            EXPECT_LE(byFile[key].size(), 200u);
            for (const auto& result : byFile[key]) EXPECT_TRUE(result) << result.error;
        }
        ASSERT_EQ(byFile["blocked"].size(), 1u);
        EXPECT_FALSE(byFile["blocked"][0]);
        EXPECT_NE(byFile["blocked"][0].error.find(dir.File("plain").string()), std::string::npos);
        EXPECT_TRUE(Results().empty());  // each result is handed over once
        EXPECT_FALSE(Files::Exists(dir.File("a.kiv.tmp")));
    }
}
