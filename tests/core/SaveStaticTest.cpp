/*
 * Drives the static save functions and compares three places where their effects show: the static
 * fields, the record kept by KSaver, and the GlobalMain.kiv file in a temporary data directory.
 * The fixture subscribes to the save events and tallies what it hears. From this the tests tell
 * calls that write and publish from calls that do only one of the two, or neither.
 */
#include "core/save/SaveStatic.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/events/RBuss.h"
#include "core/save/GlobalMainSave.h"
#include "core/save/SaveREvents.h"
#include "engine/io/Files.h"
#include "tests/support/TempDataDir.h"

using namespace KivCore;

namespace {

class SaveStaticTest : public ::testing::Test {
protected:
    // The fields and the subscriptions are static and outlive a test, so the start state is set by
    // hand.
    SaveStaticTest() {
        KSaver::Clear();
        SaveStatic::ActiveSaveIndex = 0;
        SaveStatic::HasSave = false;
        RBuss::OnEvent<SaveREvents::SaveIndexChangedREvent>().Subscribe(
            [this](const SaveREvents::SaveIndexChangedREvent& e) {
                changes.emplace_back(e.OldIndex, e.NewIndex);
            });
        RBuss::OnEvent<SaveREvents::SavedREvent>().Subscribe([this](const auto&) { ++saved; });
        RBuss::OnEvent<SaveREvents::LoadREvent>().Subscribe([this](const auto&) { ++loaded; });
    }
    ~SaveStaticTest() override {
        // The handlers capture this fixture; left subscribed, they would write into a destroyed
        // object.
        RBuss::ClearSubs();
        KSaver::Clear();
    }
    std::string GlobalFile() { return engine::Files::Read(dir.File("GlobalMain.kiv")).contents; }

    testsupport::TempDataDir dir;
    std::vector<std::pair<int, int>> changes;
    int saved = 0;
    int loaded = 0;
};

}  // namespace

TEST_F(SaveStaticTest, SetHasSaveMirrorsIntoTheRecordAndSavesIt) {
    SaveStatic::SetHasSave(true);
    EXPECT_TRUE(SaveStatic::HasSave);
    EXPECT_TRUE(KSaver::GetSaveData<GlobalMainSave>().hasSave);
    // The three leading bytes are the UTF-8 byte order mark, which is part of the file.
    EXPECT_EQ(GlobalFile(), "\xEF\xBB\xBF{\"activeSaveIndex\":0,\"hasSave\":true}");
    EXPECT_TRUE(changes.empty());
}

TEST_F(SaveStaticTest, SetActiveSaveIndexIgnoringSaveTouchesNothingElse) {
    SaveStatic::SetActiveSaveIndex(3, true);
    EXPECT_EQ(SaveStatic::ActiveSaveIndex, 3);
    EXPECT_FALSE(engine::Files::Exists(dir.File("GlobalMain.kiv")));
    EXPECT_TRUE(changes.empty());
}

TEST_F(SaveStaticTest, SetActiveSaveIndexSavesAndPublishesOldAndNew) {
    // Moves the index silently, so the one recorded pair is {2, 5}, not {0, 5}.
    SaveStatic::SetActiveSaveIndex(2, true);
    SaveStatic::SetActiveSaveIndex(5, false);
    EXPECT_EQ(KSaver::GetSaveData<GlobalMainSave>().activeSaveIndex, 5);
    EXPECT_EQ(GlobalFile(), "\xEF\xBB\xBF{\"activeSaveIndex\":5,\"hasSave\":false}");
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{2, 5}}));
}

TEST_F(SaveStaticTest, SaveAndLoadOnlyPublish) {
    SaveStatic::Save();
    SaveStatic::Load();
    SaveStatic::Load();
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(loaded, 2);
    EXPECT_FALSE(engine::Files::Exists(dir.File("GlobalMain.kiv")));
}
