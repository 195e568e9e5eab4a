#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/save/GlobalMainSave.h"
#include "core/save/InGameMainSave.h"
#include "core/save/KDiscWriter.h"
#include "core/save/KSaver.h"
#include "core/save/SavePairs.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempDataDir.h"
#include "tests/support/WriterThread.h"

using namespace KivCore;
using engine::Files;

namespace {

const std::string kBom = "\xEF\xBB\xBF";
const std::string kFreshGlobal = kBom + R"({"activeSaveIndex":0,"hasSave":false})";
const std::string kFreshInGame = kBom + "{}";

// Derives from the base but never registers, like a record someone forgot to add.
class UnlistedSave final : public KSaveRecord<UnlistedSave> {
public:
    int value = 0;
    std::string GetSavePath() const override { return "Unlisted"; }
    SaveTypes GetSaveType() const override { return SaveTypes::Global; }
    ENGINE_JSON_FIELDS(UnlistedSave, value)
};

class SaveRecordsTest : public ::testing::Test {
protected:
    SaveRecordsTest() { KSaver::Clear(); }
    ~SaveRecordsTest() override { KSaver::Clear(); }

    std::string Contents(const char* name) { return Files::Read(dir.File(name)).contents; }
    std::set<std::string> FilesInFolder() {
        std::set<std::string> names;
        for (auto& entry : std::filesystem::directory_iterator(dir.Path()))
            names.insert(entry.path().filename().string());
        return names;
    }

    testsupport::TempDataDir dir;
};

}  // namespace

TEST_F(SaveRecordsTest, EmptyFolderGetsEveryRecordWithItsDefaultsInRegistryOrder) {
    // Other systems add their records too; whatever is linked in follows the table's order.
    const std::vector<std::string> table{"ShooterSave", "TutorialSave", "StockSave", "Popup_Global",
                                         "Settings",    "GlobalMain",   "IngameMain"};
    std::vector<std::string> paths;
    std::set<std::string> expectedFiles;
    for (const auto& item : KSaver::GetReflectedSaveList()) {
        paths.push_back(item->GetSavePath());
        expectedFiles.insert(item->GetSavePath() + ".kiv");
    }
    std::vector<std::string> inTableOrder;
    for (const auto& path : table)
        if (std::find(paths.begin(), paths.end(), path) != paths.end()) inTableOrder.push_back(path);
    EXPECT_EQ(paths, inTableOrder);
    ASSERT_GE(paths.size(), 2u);
    EXPECT_EQ(paths.back(), "IngameMain");

    KSaver::LoadAll();
    EXPECT_EQ(FilesInFolder(), expectedFiles);
    EXPECT_EQ(Contents("GlobalMain.kiv"), kFreshGlobal);
    EXPECT_EQ(Contents("IngameMain.kiv"), kFreshInGame);
    EXPECT_EQ(KSaver::GetSaveData<InGameMainSave>().GetSaveType(), SaveTypes::InGame);
    EXPECT_EQ(KSaver::GetSaveData<GlobalMainSave>().GetWriter().GetPath(), dir.File("GlobalMain.kiv"));
}

TEST_F(SaveRecordsTest, RecordIsReadOnceAndTheSameObjectIsReturned) {
    ASSERT_TRUE(
        Files::WriteWhole(dir.File("GlobalMain.kiv"), kBom + R"({"activeSaveIndex":4,"hasSave":true})"));
    GlobalMainSave& first = KSaver::GetSaveData<GlobalMainSave>();
    EXPECT_EQ(first.activeSaveIndex, 4);
    ASSERT_TRUE(Files::WriteWhole(dir.File("GlobalMain.kiv"), kFreshGlobal));
    EXPECT_EQ(&KSaver::GetSaveData<GlobalMainSave>(), &first);
    EXPECT_EQ(first.activeSaveIndex, 4);
}

TEST_F(SaveRecordsTest, MissingMembersKeepDefaultsAndTheFileIsLeftAsItIs) {
    for (std::string text : {std::string(R"({"hasSave":true})"), kBom + R"({"hasSave":true,"extra":1})"}) {
        KSaver::Clear();
        ASSERT_TRUE(Files::WriteWhole(dir.File("GlobalMain.kiv"), text));
        auto& save = KSaver::GetSaveData<GlobalMainSave>();
        EXPECT_EQ(save.activeSaveIndex, 0);
        EXPECT_TRUE(save.hasSave);
        EXPECT_EQ(Contents("GlobalMain.kiv"), text);
    }
}

TEST_F(SaveRecordsTest, SavingOneRecordRewritesOnlyItsFile) {
    KSaver::LoadAll();
    ASSERT_TRUE(Files::Remove(dir.File("IngameMain.kiv")));
    auto& save = KSaver::GetSaveData<GlobalMainSave>();
    save.activeSaveIndex = 2;
    save.hasSave = true;
    save.Save();
    EXPECT_EQ(Contents("GlobalMain.kiv"), kBom + R"({"activeSaveIndex":2,"hasSave":true})");
    EXPECT_FALSE(Files::Exists(dir.File("IngameMain.kiv")));
    KSaver::SaveAll();
    EXPECT_EQ(Contents("IngameMain.kiv"), kFreshInGame);
}

TEST_F(SaveRecordsTest, UnreadableFileIsKeptAsideAndTheRecordStartsFromDefaults) {
    const std::string cases[] = {
        kBom + R"({"activeSaveIndex":3,"has)",  // truncated
        "\x13\x37 not json at all",
        "",
        kBom,
        R"({"hasSave":"yes"})",
        R"({"activeSaveIndex":1.5})",
        R"([0,false])",
    };
    // Each bad start keeps its own copy: the first as ".bad", then numbered.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string& bad = cases[i];
        const std::string kept =
            i == 0 ? "GlobalMain.kiv.bad" : "GlobalMain.kiv." + std::to_string(i + 1) + ".bad";
        KSaver::Clear();
        ASSERT_TRUE(Files::WriteWhole(dir.File("GlobalMain.kiv"), bad));
        testsupport::LogRecorder log;
        auto& save = KSaver::GetSaveData<GlobalMainSave>();
        EXPECT_EQ(save.activeSaveIndex, 0) << bad;
        EXPECT_FALSE(save.hasSave) << bad;
        EXPECT_EQ(Contents(kept.c_str()), bad);
        EXPECT_EQ(Contents("GlobalMain.kiv"), kFreshGlobal);
        ASSERT_EQ(log.Lines().size(), 1u) << bad;
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
        const std::string& line = log.Lines()[0].text;
        EXPECT_TRUE(line.starts_with("save file " + dir.File("GlobalMain.kiv").string() + " is unreadable ("))
            << line;
        EXPECT_TRUE(line.ends_with("); kept as " + dir.File(kept).string() +
                                   "; GlobalMainSave starts from its defaults"))
            << line;
    }
    EXPECT_EQ(Contents("GlobalMain.kiv.bad"), cases[0]);
}

TEST_F(SaveRecordsTest, WarningNamesTheFieldOfTheWrongType) {
    ASSERT_TRUE(Files::WriteWhole(dir.File("GlobalMain.kiv"), R"({"activeSaveIndex":0,"hasSave":"yes"})"));
    testsupport::LogRecorder log;
    KSaver::GetSaveData<GlobalMainSave>();
    EXPECT_TRUE(log.Contains("(field \"hasSave\": expected true or false, got string)"));
}

TEST_F(SaveRecordsTest, FileThatCannotBeReadIsAlsoKeptAside) {
    std::filesystem::create_directory(dir.File("GlobalMain.kiv"));
    testsupport::LogRecorder log;
    EXPECT_EQ(KSaver::GetSaveData<GlobalMainSave>().activeSaveIndex, 0);
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("GlobalMain.kiv.bad")));
    EXPECT_EQ(Contents("GlobalMain.kiv"), kFreshGlobal);
    EXPECT_TRUE(log.Contains("Is a directory"));
}

TEST_F(SaveRecordsTest, WriteFailuresAreLoggedAndTheRecordStillWorks) {
    // A data folder path that is a plain file can be neither created nor written.
    ASSERT_TRUE(Files::WriteWhole(dir.File("not-a-folder"), "x"));
    for (bool inLine : {true, false}) {
        SCOPED_TRACE(inLine ? "in line" : "writer thread");
        std::optional<testsupport::WriterThread> thread;
        if (!inLine) thread.emplace();
        KSaver::Clear();
        engine::DataFolder::SetOverride(dir.File("not-a-folder"));
        testsupport::LogRecorder log;
        auto& save = KSaver::GetSaveData<GlobalMainSave>();
        save.hasSave = true;
        save.Save();
        KDiscWriter::WaitForWrites();  // a failure on the writer thread is known once it is done
        engine::DataFolder::ClearOverride();
        EXPECT_TRUE(save.hasSave);
        EXPECT_TRUE(log.Contains("cannot save GlobalMainSave: cannot write " +
                                 dir.File("not-a-folder").string() + "/GlobalMain.kiv.tmp: Not a directory"));
        EXPECT_EQ(KDiscWriter::Failures().failing, std::vector<std::string>{"GlobalMain"});
    }
}

// As the game saves, through the writer thread: the next read of a record
// finds its last save, and a reset is not undone by a save still waiting.
TEST_F(SaveRecordsTest, SavesOnTheWriterThreadAreSeenByTheNextReadAndNotReplayedAfterAReset) {
    testsupport::WriterThread thread;
    auto& save = KSaver::GetSaveData<GlobalMainSave>();
    for (int i = 1; i <= 50; ++i) {
        save.activeSaveIndex = i;
        save.Save();
    }
    EXPECT_EQ(KSaver::GetSaveData<GlobalMainSave>().GetWriter().ReadDisc<GlobalMainSave>()->activeSaveIndex,
              50);
    save.activeSaveIndex = 51;
    save.Save();
    KSaver::ResetSave<GlobalMainSave>();
    KDiscWriter::WaitForWrites();
    EXPECT_EQ(Contents("GlobalMain.kiv"), kFreshGlobal);
    EXPECT_TRUE(KDiscWriter::Failures().failing.empty());
}

TEST_F(SaveRecordsTest, ResetReplacesTheRecordAndForgetsTheOldObject) {
    auto& old = KSaver::GetSaveData<GlobalMainSave>();
    old.activeSaveIndex = 9;
    old.Save();
    KSaver::ResetSave<GlobalMainSave>();
    EXPECT_EQ(Contents("GlobalMain.kiv"), kFreshGlobal);
    auto& fresh = KSaver::GetSaveData<GlobalMainSave>();
    EXPECT_NE(&fresh, &old);
    EXPECT_EQ(fresh.activeSaveIndex, 0);
    old.activeSaveIndex = 7;  // still a valid object, just no longer the saved one
    KSaver::SaveAll();
    EXPECT_EQ(Contents("GlobalMain.kiv"), kFreshGlobal);
}

TEST_F(SaveRecordsTest, ResetOfARecordNotLoadedYetStillDeletesItsFile) {
    ASSERT_TRUE(
        Files::WriteWhole(dir.File("GlobalMain.kiv"), kBom + R"({"activeSaveIndex":5,"hasSave":true})"));
    KSaver::ResetSave<GlobalMainSave>();
    EXPECT_EQ(Contents("GlobalMain.kiv"), kFreshGlobal);
    EXPECT_EQ(KSaver::GetSaveData<GlobalMainSave>().activeSaveIndex, 0);
}

TEST_F(SaveRecordsTest, ResetAllAndResetByType) {
    auto& global = KSaver::GetSaveData<GlobalMainSave>();
    global.hasSave = true;
    global.Save();
    KSaver::GetSaveData<InGameMainSave>();
    InGameMainSave* inGame = &KSaver::GetSaveData<InGameMainSave>();

    KSaver::ResetSaveByType(SaveTypes::InGame);
    EXPECT_EQ(&KSaver::GetSaveData<GlobalMainSave>(), &global);
    EXPECT_NE(&KSaver::GetSaveData<InGameMainSave>(), inGame);

    KSaver::ResetAll();
    EXPECT_NE(&KSaver::GetSaveData<GlobalMainSave>(), &global);
    EXPECT_FALSE(KSaver::GetSaveData<GlobalMainSave>().hasSave);
    EXPECT_EQ(Contents("GlobalMain.kiv"), kFreshGlobal);
}

TEST_F(SaveRecordsTest, UnregisteredRecordIsReportedAndFailsWithAMissingKey) {
    const char* expected = "The given key 'UnlistedSave' was not present in the dictionary.";
    {
        testsupport::LogRecorder log;
        try {
            KSaver::GetSaveData<UnlistedSave>();
            FAIL() << "no error";
        } catch (const KeyNotFoundError& e) {
            EXPECT_STREQ(e.what(), expected);
        }
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].text, "There is no UnlistedSave. Check reflection!!");
    }
    testsupport::LogRecorder quiet;
    EXPECT_THROW(KSaver::SaveData<UnlistedSave>(), KeyNotFoundError);
    EXPECT_THROW(UnlistedSave().ResetSave(), KeyNotFoundError);
    EXPECT_FALSE(Files::Exists(dir.File("Unlisted.kiv")));
}

TEST_F(SaveRecordsTest, PairRecordsStoreTheirTwoFields) {
    EXPECT_EQ(engine::ToJsonText(StringToInt("coins", 3)), R"({"key":"coins","value":3})");
    EXPECT_EQ(engine::ToJsonText(IntToFloat(2, 0.5f)), R"({"Key":2,"Value":0.5})");
    EXPECT_EQ(engine::ToJsonText(StringToFloat{"a", 1.25f}), R"({"key":"a","value":1.25})");
    EXPECT_EQ(engine::ToJsonText(StringToString{"a", "b"}), R"({"key":"a","value":"b"})");
    EXPECT_EQ(engine::ToJsonText(IntToString{1, "b"}), R"({"key":1,"value":"b"})");
}
