/*
 * Fixes the CSV rules: which records a text gives, where a malformed text is reported, and how
 * Split narrows the parser to a single line. Parse reports failure in its result, whereas Split
 * throws std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/SheetCsv.h"
#include "tools/SheetImporter.h"

using namespace KivCore;

namespace {

using Records = std::vector<CsvRecord>;

struct CsvCase {
    const char* name;
    std::string text;
    Records expected;
};

class SheetCsvParseTest : public ::testing::TestWithParam<CsvCase> {};

}  // namespace

TEST_P(SheetCsvParseTest, ReadsRecords) {
    CsvParseResult result = SheetCsv::Parse(GetParam().text);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.records, GetParam().expected);
}

// An empty line is a record with no cells, and a closing line break starts no further record, so
// "h\nv\n" gives two. The last argument uses the case name as the test name, so names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, SheetCsvParseTest,
    ::testing::Values(
        CsvCase{"Empty", "", {}}, CsvCase{"Plain", "a,b", {{"a", "b"}}},
        CsvCase{"QuotedWithComma", R"("a","b,c","")", {{"a", "b,c", ""}}},
        CsvCase{"TrailingComma", "\"a\",", {{"a", ""}}},
        CsvCase{"EscapedQuotes", R"("x ""y""")", {{"x \"y\""}}},
        CsvCase{"LineBreaksOfEveryKind", "a\r\nb\rc\nd", {{"a"}, {"b"}, {"c"}, {"d"}}},
        CsvCase{"FinalBreakEndsTheRecord", "h\nv\n", {{"h"}, {"v"}}},
        CsvCase{"EmptyLineHasNoCells", "h\n\nv", {{"h"}, {}, {"v"}}},
        CsvCase{"BreaksInsideQuotesKept", "\"one\r\ntwo\nthree\",x\ny", {{"one\r\ntwo\nthree", "x"}, {"y"}}},
        CsvCase{"EmptyCells", ",,", {{"", "", ""}}},
        CsvCase{"Utf8", "\"caf\xC3\xA9\",\xE2\x82\xAC", {{"caf\xC3\xA9", "\xE2\x82\xAC"}}}),
    [](const auto& info) { return info.param.name; });

TEST(SheetCsvTest, MalformedTextIsReportedWithItsPlace) {
    struct Case {
        std::string text, error;
    };
    for (const Case& c : std::vector<Case>{
             {"a,b\n\"open,c", "CSV line 2, column 1: a quoted cell is not closed"},
             {"ok\nab\"c", "CSV line 2, column 3: a quote inside an unquoted cell"},
             {"\"a\nb\"x", "CSV line 2, column 3: text after the closing quote of a cell"},
             {"\"", "CSV line 1, column 1: a quoted cell is not closed"},
         }) {
        CsvParseResult result = SheetCsv::Parse(c.text);
        EXPECT_FALSE(result.ok) << c.text;
        EXPECT_EQ(result.error, c.error);
        // Records read before the error are dropped too.
        EXPECT_TRUE(result.records.empty());
    }
}

TEST(SheetCsvTest, SplitTakesExactlyOneLine) {
    EXPECT_EQ(SheetImporter::Split(R"("a","b,c","")"), (std::vector<std::string>{"a", "b,c", ""}));
    EXPECT_TRUE(SheetImporter::Split("").empty());
    try {
        SheetImporter::Split("a\nb");
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Split takes one line; the text holds 2");
    }
    EXPECT_THROW(SheetImporter::Split("\"a"), std::invalid_argument);
}
