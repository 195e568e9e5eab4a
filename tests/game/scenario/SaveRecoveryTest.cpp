/*
 * Runs whole games on a save folder whose tutorial record cannot be read, and checks that the
 * other records survive. Each test lets a first run write the records, edits some of them as JSON,
 * spoils TutorialSave.kiv, then runs the game again on the same folder and reads the files back.
 * The helpers convert between the files and JSON and find list entries by key.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/save/KDiscWriter.h"
#include "engine/io/Files.h"
#include "engine/io/JsonRecord.h"
#include "tests/game/GameProcess.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempDataDir.h"

namespace {

using engine::Files;
using engine::Json;

class SaveRecoveryTest : public ::testing::Test {
protected:
    // Strips the byte order mark if there is one, so the parser gets plain JSON. A parse error
    // marks the test as failed but does not stop it.
    Json ReadRecord(const char* name) {
        std::string text = Files::Read(folder.File(name)).contents;
        if (text.starts_with(KivCore::KDiscWriter::ByteOrderMark))
            text.erase(0, KivCore::KDiscWriter::ByteOrderMark.size());
        engine::JsonParseResult parsed = engine::ParseJson(text);
        EXPECT_TRUE(parsed.ok) << name << ": " << parsed.error;
        return parsed.value;
    }
    void WriteRecord(const char* name, const Json& value) {
        ASSERT_TRUE(Files::WriteWhole(folder.File(name), KivCore::KDiscWriter::Encode(value)));
    }
    // Returns a reference into the list, so edits through it change the caller's document. If no
    // entry matches, an empty object is appended and returned.
    static Json& Entry(Json& list, const char* key, int value) {
        for (Json& entry : list)
            if (entry.at(key) == value) return entry;
        list.push_back(Json::object());
        return list.back();
    }
    // The game-wide stage entry (-1): slots and upgrade counts.
    static Json SlotLayout(Json shooterSave) {
        // The record is taken by value, so an entry appended by the search never reaches the
        // caller's copy.
        return Entry(shooterSave.at("StageInfoList"), "stage", -1).at("slotInfoList");
    }
    static float Gems(Json stockSave) {
        return Entry(stockSave.at("StocksSaveList"), "stockId", 1).at("stockValue").get<float>();
    }

    testsupport::TempDataDir scratch;  // keeps the environment's folder away
    testsupport::TempDataDir folder;
};

// A game at stage 2 with 777 gems and shooters in its slots, started once with
// an unreadable tutorial record: nothing the player earned may go.
TEST_F(SaveRecoveryTest, AGarbageTutorialRecordKeepsGemsStageAndSlots) {
    ASSERT_EQ(gametest::RunGame(folder.Path().string(), "4"), 0);
    Json progress = ReadRecord("ShooterSave.kiv");
    progress["CompletedStageCount"] = 2;
    Json& slots = Entry(progress.at("StageInfoList"), "stage", -1).at("slotInfoList");
    ASSERT_GE(slots.size(), 3u) << progress.dump();
    for (size_t i = 0; i < 3; ++i) {
        slots[i]["isEmpty"] = false;
        slots[i]["isLocked"] = false;
        slots[i]["isFirstTimeSet"] = true;
        // The three slots get levels 2, 3 and 4, so a swapped or lost slot shows up in the
        // comparison.
        slots[i]["placedShooterLevel"] = static_cast<int>(i) + 2;
    }
    WriteRecord("ShooterSave.kiv", progress);
    Json stock = ReadRecord("StockSave.kiv");
    Entry(stock.at("StocksSaveList"), "stockId", 1)["stockValue"] = 777.0;
    WriteRecord("StockSave.kiv", stock);
    // The length is given explicitly because the first byte is zero, which would otherwise end the
    // string at once.
    const std::string garbage("\x00\xff garbage \x01", 13);
    ASSERT_TRUE(Files::WriteWhole(folder.File("TutorialSave.kiv"), garbage));

    testsupport::LogRecorder log;
    ASSERT_EQ(gametest::RunGame(folder.Path().string(), "6", &log), 0);

    // The unreadable bytes must be kept unchanged beside the new record.
    EXPECT_EQ(Files::Read(folder.File("TutorialSave.kiv.bad")).contents, garbage);
    EXPECT_TRUE(log.Contains("TutorialSave.kiv is unreadable"));
    EXPECT_TRUE(ReadRecord("TutorialSave.kiv").at("TutorialFinished").get<bool>())
        << "the progress shows the tutorial was played through";
    EXPECT_FLOAT_EQ(Gems(ReadRecord("StockSave.kiv")), 777.0f);
    Json after = ReadRecord("ShooterSave.kiv");
    EXPECT_EQ(after.at("CompletedStageCount"), 2);
    // Compares the whole slot list with what was written before the second run, including the
    // slots this test did not edit.
    EXPECT_EQ(SlotLayout(after), SlotLayout(progress));
}

// Unreadable on a game that never left the first stage: the tutorial plays
// again, but nothing else is reset on the strength of a broken file.
TEST_F(SaveRecoveryTest, AGarbageTutorialRecordOnTheFirstStageResetsNothingElse) {
    ASSERT_EQ(gametest::RunGame(folder.Path().string(), "4"), 0);
    Json stock = ReadRecord("StockSave.kiv");
    Entry(stock.at("StocksSaveList"), "stockId", 1)["stockValue"] = 55.0;
    WriteRecord("StockSave.kiv", stock);
    // Cut off after the colon: readable text, but not complete JSON.
    ASSERT_TRUE(Files::WriteWhole(folder.File("TutorialSave.kiv"), "{\"TutorialFinished\":"));

    ASSERT_EQ(gametest::RunGame(folder.Path().string(), "4"), 0);
    EXPECT_FLOAT_EQ(Gems(ReadRecord("StockSave.kiv")), 55.0f);
    EXPECT_FALSE(ReadRecord("TutorialSave.kiv").at("TutorialFinished").get<bool>());
}

}  // namespace
