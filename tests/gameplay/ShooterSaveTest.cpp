/*
 * Checks how the shooter progress record is created, looked up, written and read back through
 * KSaver, down to the exact text on disc. Each test works in its own temporary folder and starts
 * with no record loaded, so the first GetSaveData either reads the file the test prepared or
 * creates a default one. Calling KSaver::Clear between a save and a lookup stands for a restart of
 * the game. The lookups add an entry when none matches, so the list sizes are checked along with
 * the values.
 */
#include "gameplay/shooters/ShooterSave.h"

#include <gtest/gtest.h>

#include "core/save/KSaver.h"
#include "engine/io/Files.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempDataDir.h"

using namespace Project;
using engine::Files;
using KivCore::KSaver;

namespace {

class ShooterSaveTest : public ::testing::Test {
protected:
    void SetUp() override { KSaver::Clear(); }
    void TearDown() override { KSaver::Clear(); }
    // The raw bytes, so that a test can check the field order and the leading byte order mark,
    // which a parsed record would hide.
    std::string FileText() { return Files::Read(dir.File("ShooterSave.kiv")).contents; }

    testsupport::TempDataDir dir;
};

TEST_F(ShooterSaveTest, FreshInstallWritesDefaultsAndTheFirstGlobalLookupAppends) {
    // Nothing calls Save() here: the first lookup alone must already leave a file with the
    // defaults.
    ShooterSave& save = KSaver::GetSaveData<ShooterSave>();
    EXPECT_EQ(save.GetSavePath(), "ShooterSave");
    EXPECT_EQ(save.GetSaveType(), KivCore::SaveTypes::Global);
    // The three leading bytes are the UTF-8 byte order mark. StageInfoList is still empty at this
    // point; the entry for stage -1 appears with the lookup below.
    EXPECT_EQ(FileText(),
              "\xEF\xBB\xBF{\"LastShooterLevel\":0,\"LastMinShooterLevelCount\":0,\"CompletedStageCount\":0,"
              "\"StageInfoList\":[],\"BoosterInfoList\":[],\"LastPurchasedMergeOfferLevel\":0}");

    StageInfo& global = save.GetStageInfo(-1);
    EXPECT_EQ(global.stage, -1);
    EXPECT_EQ(global.currentExp, 0);
    EXPECT_EQ(save.StageInfoList.size(), 1u);
}

TEST_F(ShooterSaveTest, LookupsFindTheFirstEntryAndGrowTheListOnce) {
    ShooterSave& save = KSaver::GetSaveData<ShooterSave>();
    StageInfo& global = save.GetStageInfo(-1);
    // Addresses are compared, not values: a second lookup must return the same entry and not an
    // equal copy.
    EXPECT_EQ(&save.GetStageInfo(-1), &global);
    EXPECT_EQ(&save.GetBoosterInfo("magnet"), &save.GetBoosterInfo("magnet"));
    EXPECT_NE(&save.GetBoosterInfo("magnet"), &save.GetBoosterInfo("Magnet"));  // ids are case-sensitive
    EXPECT_EQ(save.BoosterInfoList.size(), 2u);

    SlotInfo& slot = global.GetSlotInfo("slot_0");
    // A new entry has all three flags false, so it is not marked as empty although no shooter was
    // ever placed.
    EXPECT_FALSE(slot.isFirstTimeSet || slot.isEmpty || slot.isLocked);
    EXPECT_EQ(slot.placedShooterLevel, 0);
    // A feature that was never stored has health -1, which keeps it apart from one stored with
    // health 0.
    EXPECT_EQ(global.GetFeatureInfo("block").health, -1);
    EXPECT_EQ(global.GetShooterButtonInfo("ballValue").purchaseCount, 0);
    EXPECT_EQ(&global.GetShooterButtonInfo("ballValue"), &global.GetShooterButtonInfo("ballValue"));
    EXPECT_EQ(global.shooterButtonInfoList.size(), 1u);
}

TEST_F(ShooterSaveTest, EntriesHandedOutStayValidWhileLaterLookupsAppend) {
    ShooterSave& save = KSaver::GetSaveData<ShooterSave>();
    SlotInfo& first = save.GetStageInfo(-1).GetSlotInfo("slot_0");
    StageInfo& stageZero = save.GetStageInfo(0);
    // Adds 63 more slots to stage -1 and the stages 1 to 63, enough to make a plain vector move
    // its elements several times. `first` and `stageZero` would then dangle.
    for (int i = 1; i < 64; ++i) {
        save.GetStageInfo(-1).GetSlotInfo("slot_" + std::to_string(i));
        save.GetStageInfo(i);
    }
    // Written through the old references and read through new lookups, so a stale copy would show
    // up as a wrong value.
    first.placedShooterLevel = 3;
    stageZero.currentExp = 12;
    EXPECT_EQ(save.GetStageInfo(-1).slotInfoList[0].placedShooterLevel, 3);
    EXPECT_EQ(save.GetStageInfo(0).currentExp, 12);
}

TEST_F(ShooterSaveTest, SavedProgressReadsBackInDeclaredOrder) {
    {
        // The inner scope ends these references before Clear drops the record they point into.
        ShooterSave& save = KSaver::GetSaveData<ShooterSave>();
        save.CompletedStageCount = 2;
        SlotInfo& slot = save.GetStageInfo(-1).GetSlotInfo("s");
        slot.isFirstTimeSet = true;
        slot.placedShooterLevel = 3;
        save.GetStageInfo(2).currentExp = 40;
        save.GetStageInfo(2).GetFeatureInfo("wall").isUnlocked = true;
        save.GetBoosterInfo("speed").count = 1;
        save.Save();
    }
    EXPECT_NE(FileText().find(
                  "{\"stage\":-1,\"currentExp\":0,\"shooterButtonInfoList\":[],\"slotInfoList\":[{\"id\":"
                  "\"s\",\"isFirstTimeSet\":true,\"isEmpty\":false,\"isLocked\":false,"
                  "\"placedShooterLevel\":3}],\"featureInfoList\":[]}"),
              std::string::npos);
    KSaver::Clear();
    ShooterSave& back = KSaver::GetSaveData<ShooterSave>();
    EXPECT_EQ(back.CompletedStageCount, 2);
    EXPECT_EQ(back.GetStageInfo(-1).GetSlotInfo("s").placedShooterLevel, 3);
    EXPECT_EQ(back.GetStageInfo(2).currentExp, 40);
    EXPECT_TRUE(back.GetStageInfo(2).GetFeatureInfo("wall").isUnlocked);
    EXPECT_EQ(back.GetStageInfo(2).GetFeatureInfo("wall").health, -1);
    EXPECT_EQ(back.GetBoosterInfo("speed").count, 1);
    // Still two stages, -1 and 2: the lookups above found the entries read from disc and added
    // none.
    EXPECT_EQ(back.StageInfoList.size(), 2u);
}

TEST_F(ShooterSaveTest, AFileWithAWrongEntryIsKeptAsideAndTheRecordStartsFresh) {
    // The count of 4 is valid and just currentExp has the wrong type. The record still starts at
    // 0, so a file is taken as a whole or not at all.
    ASSERT_TRUE(Files::WriteWhole(
        dir.File("ShooterSave.kiv"),
        "{\"CompletedStageCount\":4,\"StageInfoList\":[{\"stage\":0,\"currentExp\":\"x\"}]}"));
    testsupport::LogRecorder log;
    ShooterSave& save = KSaver::GetSaveData<ShooterSave>();
    EXPECT_EQ(save.CompletedStageCount, 0);
    EXPECT_TRUE(save.StageInfoList.empty());
    EXPECT_TRUE(Files::Exists(dir.File("ShooterSave.kiv.bad")));
    EXPECT_TRUE(log.Contains("currentExp"));
}

}  // namespace
