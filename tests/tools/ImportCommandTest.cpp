/*
 * Runs the import command in process, with argument lists and string streams in place of a
 * console, and checks the exit status, both streams and the file it writes. Pages come from CSV
 * files in a temporary data folder, so the command tests need no network. Two further tests cover
 * the parts around it: a failed write has to reach the caller of the serializers, and a downloaded
 * body has to become UTF-8 text according to its content type.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/JsonRecord.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempDataDir.h"
#include "tools/CurlSheetFetcher.h"
#include "tools/ImportCommand.h"
#include "tools/SheetDataExample.h"
#include "tools/SheetSerializer.h"

using namespace KivCore;

namespace {

struct Ran {
    int status;
    std::string out, err;
};

// The fetcher factory returns null, so a run can succeed only with local pages; one that tries to
// download ends with "Could not create the web client".
Ran RunCommand(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    int status = ImportCommand::Run(args, out, err, [] { return std::unique_ptr<ISheetFetcher>(); });
    return {status, out.str(), err.str()};
}

}  // namespace

TEST(ImportCommandTest, ImportsLocalPagesIntoJson) {
    testsupport::TempDataDir dir;
    std::string page1 = dir.File("p1.csv").string(), page2 = dir.File("p2.csv").string();
    // The out folder does not exist yet; the command has to create it.
    std::string outFile = dir.File("out/SheetDataExample.json").string();
    // The quoted cells hold a comma, doubled quotes and a decimal comma, which come out below as
    // a, "b" and 1.5.
    ASSERT_TRUE(engine::Files::WriteWhole(page1,
                                          "\"stringExample\",\"intExample\",\"floatExample\","
                                          "\"boolExample\"\n\"a, \"\"b\"\"\",\"3\",\"1,5\",\"TRUE\""));
    // With a single column here, the fields that have none are expected as empty, 0.0 and false.
    ASSERT_TRUE(engine::Files::WriteWhole(page2, "intExample\n4"));

    Ran ran = RunCommand({"--doc", "d1", "--out", outFile, "--page", "ExamplePage=" + page1, "--page",
                          "ExamplePage2=" + page2});
    ASSERT_EQ(ran.status, 0) << ran.err;
    EXPECT_NE(ran.out.find("Wrote " + outFile), std::string::npos);

    engine::ReadResult written = engine::Files::Read(outFile);
    ASSERT_TRUE(written.Ok());
    // Compared byte for byte, so field order, the four-space indent and the lack of a final line
    // break are all fixed here.
    EXPECT_EQ(written.contents,
              "{\n"
              "    \"examplePageList\": [\n"
              "        {\n"
              "            \"stringExample\": \"a, \\\"b\\\"\",\n"
              "            \"intExample\": 3,\n"
              "            \"floatExample\": 1.5,\n"
              "            \"boolExample\": true\n"
              "        }\n"
              "    ],\n"
              "    \"examplePageList2\": [\n"
              "        {\n"
              "            \"stringExample\": \"\",\n"
              "            \"intExample\": 4,\n"
              "            \"floatExample\": 0.0,\n"
              "            \"boolExample\": false\n"
              "        }\n"
              "    ]\n"
              "}");
    SheetContent reread;
    EXPECT_TRUE(engine::FromJsonText(written.contents, reread));
    ASSERT_EQ(reread.ExamplePageList().size(), 1u);
    EXPECT_EQ(reread.ExamplePageList()[0].stringExample, "a, \"b\"");
}

TEST(ImportCommandTest, ReportsBadUsageAndFailures) {
    testsupport::TempDataDir dir;
    std::string page = dir.File("p.csv").string();
    ASSERT_TRUE(engine::Files::WriteWhole(page, "intExample\n1"));
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string firstLine;
    };
    // Status 2 stands for a mistake in the options, 1 for a run that fails on options it could
    // read. Giving one --page makes the run local, so a page left without a file is an error
    // rather than a download. A page the asset lacks is reported ahead of pages without a file,
    // since the 'Other' case has both.
    for (const Case& c : std::vector<Case>{
             {{"--out", "x.json"}, 2, "pegfall-import: --doc is required"},
             {{"--doc", "d"}, 2, "pegfall-import: --out is required"},
             {{"--doc", "d", "--out", "x", "--bogus", "1"}, 2, "pegfall-import: unknown option '--bogus'"},
             {{"--doc", "d", "--out", "x", "--page"}, 2, "pegfall-import: option --page needs a value"},
             {{"--doc", "d", "--out", "x", "--page", "NoFile"},
              2,
              "pegfall-import: --page wants PAGE=FILE, got 'NoFile'"},
             {{"--doc", "d", "--out", "x", "--asset", "Other"},
              2,
              "pegfall-import: unknown asset type 'Other'"},
             {{"--doc", "d", "--out", "x", "--service", "http://a.example"},
              1,
              "pegfall-import: Spreadsheet service address 'http://a.example' is not an https address"},
             {{"--doc", "d", "--out", "x", "--page", "ExamplePage=" + page},
              1,
              "pegfall-import: no --page file for page 'ExamplePage2'"},
             {{"--doc", "d", "--out", "x", "--page", "Other=" + page},
              2,
              "pegfall-import: the asset has no page 'Other'"},
             {{"--doc", "d", "--out", "x", "--format", "xml"},
              2,
              "pegfall-import: --format wants json or binary, got 'xml'"},
             {{"--doc", "d", "--out", "x"}, 1, "pegfall-import: Could not create the web client"},
             {{"--doc", "d", "--out", "x", "--page", "ExamplePage=/no/such.csv", "--page",
               "ExamplePage2=" + page},
              1,
              "pegfall-import: no such file: /no/such.csv"},
         }) {
        testsupport::LogRecorder log;
        Ran ran = RunCommand(c.args);
        EXPECT_EQ(ran.status, c.status) << c.firstLine;
        // Lines after the first are left unchecked; without a line break, find gives npos and
        // substr takes the whole text.
        EXPECT_EQ(ran.err.substr(0, ran.err.find('\n')), c.firstLine);
        // Printed once: the message is not in the engine's log as well.
        EXPECT_TRUE(log.Lines().empty()) << c.firstLine << ": " << log.Lines().front().text;
    }
}

TEST(SheetSerializerTest, WriteFailureReachesTheCaller) {
    testsupport::TempDataDir dir;
    // A plain file stands where the paths below need a folder, so the writes fail whatever rights
    // the test runs with.
    ASSERT_TRUE(engine::Files::WriteWhole(dir.File("file"), "x"));
    SheetContent content;
    EXPECT_THROW(SheetSerializerJson(content, dir.File("file/inside.json")).Run().get(), std::runtime_error);
    EXPECT_THROW(SheetSerializerBinary(content, dir.File("file/inside.bytes")).Run().get(),
                 std::runtime_error);
}

TEST(CurlSheetFetcherTest, DecodesByTheDeclaredCharacterSet) {
    struct Case {
        std::string body, contentType;
        bool ok;
        std::string text;
    };
    // The first body is split after the byte order mark because the letter a would otherwise be
    // read as another digit of \xBF. The third turns the single Latin-1 byte E9 into the two UTF-8
    // bytes C3 A9.
    for (const Case& c : std::vector<Case>{
             {"\xEF\xBB\xBF"
              "a,b",
              "text/csv", true, "a,b"},
             {"caf\xC3\xA9", "text/csv; charset=utf-8", true, "caf\xC3\xA9"},
             {"caf\xE9", "text/csv; Charset=\"ISO-8859-1\"", true, "caf\xC3\xA9"},
             {"x", "text/csv; charset=koi8-r", false, ""},
         }) {
        SheetFetchResult r = CurlSheetFetcher::DecodeBody(c.body, c.contentType);
        EXPECT_EQ(r.ok, c.ok) << c.contentType;
        EXPECT_EQ(r.text, c.text);
        if (!c.ok) {
            EXPECT_EQ(r.error, "Unsupported character set 'koi8-r'");
        }
    }
}
