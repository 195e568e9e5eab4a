/*
 * Runs SheetImporter against a fetcher that serves pages from memory, so that Run and Poll advance
 * it step by step without a network or a real wait. Tests serve CSV under the URL the importer
 * will ask for, run it, and then read the lists in content and the events the fixture recorded. A
 * page takes three steps, download, headers and rows, and each step raises one output and one
 * progress event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/LogRecorder.h"
#include "tools/MemorySheetFetcher.h"
#include "tools/SheetImporter.h"

using namespace KivCore;

namespace {

enum class Fruit { Apple = 0, Pear = 1 };

// The defaults of count, weight and fruit differ from zero, so a test can tell a field left as
// constructed (7) from a cell that failed to parse (0).
struct ItemRow {
    static constexpr std::string_view kSheetTypeName = "ItemRow";
    std::string id;
    int32_t count = 7;
    float weight = 0.5f;
    bool rare = false;
    Fruit fruit = Fruit::Pear;
    ENGINE_JSON_FIELDS(ItemRow, id, count, weight, rare, fruit)
};

struct Content {
    // A row from before the import, so that replacing the list can be told from adding to it.
    std::vector<ItemRow> first{ItemRow{"old", 1, 1, true, Fruit::Apple}};
    std::vector<ItemRow> second;
    int notAList = 0;
};

constexpr const char* kService = "https://sheets.test";
constexpr const char* kDoc = "doc-1";

class SheetImporterTest : public ::testing::Test {
protected:
    std::string UrlOf(const std::string& page) { return SheetUrl::Format(kService, kDoc, page); }
    // Pages are keyed by full URL, so the key has to be built just as the importer builds it.
    void Serve(const std::string& page, std::string csv) {
        shared->pages[UrlOf(page)] = MemorySheetFetcher::Page(csv);
    }

    // The fetchers made here share one Shared object, so a test can serve pages and read requests
    // from outside. The handlers hold a raw pointer because the importer itself owns the events
    // that hold them; they also write to this fixture, which has to outlive the importer.
    std::unique_ptr<SheetImporter> Make(std::vector<SheetListField> fields) {
        auto importer = std::make_unique<SheetImporter>(
            std::move(fields), kDoc, [s = shared] { return std::make_unique<MemorySheetFetcher>(s); },
            kService);
        SheetImporter* raw = importer.get();
        raw->OnOutputChanged.Subscribe([this, raw] { outputs.push_back(raw->Output()); });
        raw->OnProgressChanged.Subscribe([this, raw] { progress.push_back(raw->Progress()); });
        raw->OnComplete.Subscribe([this] { ++completed; });
        return importer;
    }
    std::vector<SheetListField> BothPages() {
        return {SheetListField::Of("first", "Items", content.first),
                SheetListField::Of("second", "More Items", content.second)};
    }
    void RunAll(SheetImporter& importer) {
        importer.Run();
        // The limit on polls turns an import that hangs into a failed check instead of a stuck
        // test.
        for (int i = 0; i < 10 && importer.IsRunning(); ++i) importer.Poll();
    }

    // gtest builds a new fixture for each test, but not for each row of a case table, so loops
    // over cases clear or overwrite what they check.
    std::shared_ptr<MemorySheetFetcher::Shared> shared = std::make_shared<MemorySheetFetcher::Shared>();
    testsupport::LogRecorder log;
    Content content;
    std::vector<std::string> outputs;
    std::vector<float> progress;
    int completed = 0;
};

}  // namespace

TEST_F(SheetImporterTest, ImportsEveryPageInOrder) {
    Serve("Items", "id,count,weight,rare,fruit\r\na,3,\"2,5\",TRUE,apple\r\nb,4,1.25,false,PEAR");
    Serve("More Items", "id,count\nc,9\n");
    auto importer = Make(BothPages());
    importer->Run();
    EXPECT_TRUE(importer->IsRunning());  // the download is under way
    EXPECT_EQ(shared->requested, std::vector<std::string>{UrlOf("Items")});
    // RunAll calls Run again while the first run is under way; the request list below shows that
    // this starts nothing anew.
    RunAll(*importer);

    EXPECT_EQ(importer->GetState(), SheetImporter::State::Completed);
    EXPECT_EQ(completed, 1);
    ASSERT_EQ(content.first.size(), 2u);  // replaced, not merged
    EXPECT_EQ(content.first[0].id, "a");
    EXPECT_EQ(content.first[0].count, 3);
    EXPECT_FLOAT_EQ(content.first[0].weight, 2.5f);
    EXPECT_TRUE(content.first[0].rare);
    EXPECT_EQ(content.first[0].fruit, Fruit::Apple);
    EXPECT_EQ(content.first[1].fruit, Fruit::Pear);
    ASSERT_EQ(content.second.size(), 1u);
    EXPECT_EQ(content.second[0].count, 9);
    EXPECT_FLOAT_EQ(content.second[0].weight, 0.5f);  // no column: as constructed

    EXPECT_EQ(shared->requested, (std::vector<std::string>{UrlOf("Items"), UrlOf("More Items")}));
    EXPECT_EQ(outputs, (std::vector<std::string>{"Downloading page 'Items'...", "Analysing headers...",
                                                 "Populating list of defs 'first'<ItemRow>...",
                                                 "Downloading page 'More Items'...", "Analysing headers...",
                                                 "Populating list of defs 'second'<ItemRow>..."}));
    ASSERT_EQ(progress.size(), 6u);
    // Two pages of three steps give six equal parts, so the first page ends at 3/6 = 0.5.
    for (size_t i = 0; i < progress.size(); ++i) EXPECT_NEAR(progress[i], (i + 1) / 6.0f, 1e-6f) << i;
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SheetImporterTest, HeadersShapeTheRows) {
    struct Case {
        const char* name;
        std::string csv;
        std::vector<std::string> ids;
        std::vector<int32_t> counts;
    };
    // In BadCellsGiveZero 1.5 is no integer, so count becomes 0 and not its default 7.
    // ShortRowKeepsDefaults has no count cell at all, so there the 7 stays.
    for (const Case& c : std::vector<Case>{
             {"EmptyHeaderDropsItsColumn", "count,id,,rare\n1,a,junk,true\n2,b,junk", {"a", "b"}, {1, 2}},
             // "ID" marks the id column in any letter case, but names no field: fields match exactly.
             {"EmptyIdSkipsTheLine", "ID,count\na,1\n,2\n\nb,3\n", {"", ""}, {1, 3}},
             {"EmptyLineWithoutIdIsADefaultRow", "count\n1\n\n2", {"", "", ""}, {1, 7, 2}},
             // The break that ends the export's last line starts no row of defaults.
             {"TrailingLineBreakAddsNoRow", "count\n1\n", {""}, {1}},
             {"ShortRowKeepsDefaults", "id,rare,count\nz", {"z"}, {7}},
             {"BadCellsGiveZero", "id,count,weight\nq,1.5,1,000.5", {"q"}, {0}},
             {"HeaderOnly", "id,count", {}, {}},
             {"EmptyPage", "", {}, {}},
         }) {
        Serve("Items", c.csv);
        // content.first still holds the rows of the case before, so the cases that expect no rows
        // also show that the list is emptied.
        auto importer = Make({SheetListField::Of("first", "Items", content.first)});
        RunAll(*importer);
        ASSERT_EQ(importer->GetState(), SheetImporter::State::Completed)
            << c.name << ": " << importer->Error();
        std::vector<std::string> ids;
        std::vector<int32_t> counts;
        for (const ItemRow& row : content.first) {
            ids.push_back(row.id);
            counts.push_back(row.count);
        }
        EXPECT_EQ(ids, c.ids) << c.name;
        EXPECT_EQ(counts, c.counts) << c.name;
    }
    // In the table the bare comma splits 1,000.5 into two cells, so the text as one cell is
    // checked here.
    EXPECT_FLOAT_EQ(SheetCell::ParseOrZero<float>("1,000.5"), 0.0f);
}

TEST_F(SheetImporterTest, UnmatchedHeaderWarnsOncePerPage) {
    Serve("Items", "id,colour\na,red\nb,blue");
    auto importer = Make({SheetListField::Of("first", "Items", content.first)});
    RunAll(*importer);
    EXPECT_EQ(importer->GetState(), SheetImporter::State::Completed);
    // Both rows have a cell under the unknown header, yet one warning is logged, and the rows are
    // still imported.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].text, "Header 'colour' match no field in ItemRow type");
    EXPECT_EQ(content.first.size(), 2u);
}

TEST_F(SheetImporterTest, AFailingPageEndsTheRun) {
    struct Case {
        const char* name;
        std::string firstCsv;  // empty: the page is not served
        std::string error;
    };
    for (const Case& c : std::vector<Case>{
             {"DuplicateHeader", "id,count,count\na,1,2",
              "Page 'Items': An item with the same key has already been added. Key: count"},
             {"MalformedCsv", "id\n\"a", "Page 'Items': CSV line 2, column 1: a quoted cell is not closed"},
             // Strict where the line splitter would let the quote toggle mid-cell.
             {"QuoteInABareCell", "id\na\"b",
              "Page 'Items': CSV line 2, column 2: a quote inside an unquoted cell"},
             {"DownloadFails", "", "HTTP status 404 from " + UrlOf("Items")},
         }) {
        // Without this the last case would still find the page served by the one before and get no
        // 404.
        shared->pages.clear();
        shared->requested.clear();
        completed = 0;
        if (!c.firstCsv.empty()) Serve("Items", c.firstCsv);
        // This page is valid, so second staying empty shows that the run stopped and not that the
        // page was bad.
        Serve("More Items", "id\nx");
        auto importer = Make(BothPages());
        RunAll(*importer);
        EXPECT_EQ(importer->GetState(), SheetImporter::State::Failed) << c.name;
        EXPECT_EQ(importer->Error(), c.error);
        EXPECT_EQ(completed, 0);
        EXPECT_EQ(shared->requested.size(), 1u) << "later pages are not fetched";
        EXPECT_TRUE(content.second.empty());
        EXPECT_FALSE(log.Contains(c.error)) << "the host reports it, once";
    }
}

TEST_F(SheetImporterTest, FieldWithoutRowTypeFailsBeforeFetching) {
    Serve("Items", "id\na");
    auto importer = Make({SheetListField::Of("first", "Items", content.first),
                          SheetListField::Of("notAList", "Numbers", content.notAList)});
    RunAll(*importer);
    EXPECT_EQ(importer->GetState(), SheetImporter::State::Failed);
    EXPECT_EQ(importer->Error(), "Could not identify type of defs stored in notAList");
    EXPECT_EQ(content.first.size(), 1u);  // the page before keeps its new list
    EXPECT_EQ(completed, 0);
}

TEST_F(SheetImporterTest, RequestThatCannotStartIsABadUrl) {
    shared->failToStart = true;
    auto importer = Make(BothPages());
    // No Poll follows: a request that cannot start fails the run within Run itself.
    importer->Run();
    EXPECT_EQ(importer->GetState(), SheetImporter::State::Failed);
    EXPECT_EQ(importer->Error(), "Bad URL '" + UrlOf("Items") + "'");
    EXPECT_TRUE(importer->abort);
}

TEST_F(SheetImporterTest, NoFieldsCompletesAtOnce) {
    auto importer = Make({});
    importer->SetProgress(0.25f);
    // Drops any event from SetProgress, so the empty list below speaks for Run alone.
    progress.clear();
    importer->Run();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(importer->GetState(), SheetImporter::State::Completed);
    EXPECT_FLOAT_EQ(importer->Progress(), 0.25f);
    EXPECT_TRUE(progress.empty());
}

TEST_F(SheetImporterTest, AbortDuringAPageStopsBeforeTheNext) {
    Serve("Items", "id\na");
    Serve("More Items", "id\nb");
    auto importer = Make(BothPages());
    // The first event comes while Items is still in work; the page is finished all the same,
    // leaving progress at 3/6, and OnComplete is still raised.
    importer->OnProgressChanged.Subscribe([&] { importer->abort = true; });
    RunAll(*importer);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(shared->requested.size(), 1u);
    EXPECT_EQ(content.first.size(), 1u);
    EXPECT_EQ(content.first[0].id, "a");
    EXPECT_NEAR(importer->Progress(), 0.5f, 1e-6f);
}

TEST_F(SheetImporterTest, WaitsForSlowDownloadsAndAddsUpRepeatedRuns) {
    Serve("Items", "id\na");
    shared->pollsBeforeDone = 2;
    auto importer = Make({SheetListField::Of("first", "Items", content.first)});
    int waits = 0;
    importer->RunToEnd([&](std::chrono::milliseconds interval) {
        EXPECT_EQ(interval.count(), 100);
        ++waits;
    });
    // Two polls find the download unfinished and the third finds it done, with a wait before each.
    // The callback stands in for sleeping, so no time passes.
    EXPECT_EQ(waits, 3);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(importer->Progress(), 1.0f, 1e-6f);
    // Progress carries on from the first run, so this one would reach 2.0 without the clamp.
    importer->RunToEnd([](std::chrono::milliseconds) {});
    EXPECT_EQ(completed, 2);
    EXPECT_FLOAT_EQ(importer->Progress(), 1.0f);  // clamped
    EXPECT_EQ(importer->Output(), "Populating list of defs 'first'<ItemRow>...");
}

TEST_F(SheetImporterTest, RejectsAPlainHttpService) {
    EXPECT_THROW(SheetImporter({}, kDoc, nullptr, "http://sheets.test"), std::invalid_argument);
    SheetImporter importer({}, kDoc, nullptr, kService);
    EXPECT_EQ(importer.URLFormat(), "https://sheets.test/spreadsheets/d/{0}/gviz/tq?tqx=out:csv&sheet={1}");
}
