#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/KSaver.h"
#include "game/content/SaveRecordList.h"

namespace {

// Every record is loaded and written in the list's order, and no record joins
// the registry without being on the list.
TEST(SaveRecordListTest, TheRegistryHoldsExactlyTheListInItsOrder) {
    ASSERT_NO_THROW(game::RegisterSaveRecords());
    const std::vector<std::string> expected = {"ShooterSave",     "KTutorialSave", "StockSave",
                                               "PopupSaveGlobal", "SettingsSave",  "GlobalMainSave",
                                               "InGameMainSave"};
    EXPECT_EQ(game::SaveRecordNames(), expected);
}

}  // namespace
