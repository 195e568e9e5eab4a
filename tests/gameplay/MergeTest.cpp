#include <gtest/gtest.h>

#include "tests/gameplay/ShooterFixture.h"

using namespace Project;

namespace {

class MergeTest : public shootertest::ShooterFixture {};

TEST_F(MergeTest, EqualLevelsBecomeOneOfTheNextOnTheBottomSlot) {
    MakeGrid(1, 1);
    ShooterBase* bottom = PlaceNew(Active(0), 2);
    ShooterBase* top = PlaceNew(Inventory(0), 2);
    ShooterBase* merged = nullptr;
    ASSERT_TRUE(ShooterStatic::TryMergeShooters(bottom, top, merged));
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->Level, 3);
    EXPECT_EQ(Active(0)->PlacedShooter.Get(), merged);
    EXPECT_TRUE(Inventory(0)->IsEmpty());
    EXPECT_TRUE(merged->CanShoot);
    EXPECT_FALSE(merged->Owner().ActiveSelf());  // the caller activates it
    EXPECT_TRUE(bottom->IsDestroying());
    EXPECT_TRUE(top->IsDestroying());
    StageInfo& saved = Reread().GetStageInfo(-1);
    EXPECT_EQ(saved.GetSlotInfo("ACTIVE_SLOT_0").placedShooterLevel, 3);
    EXPECT_TRUE(saved.GetSlotInfo("INV_SLOT_0").isEmpty);
}

TEST_F(MergeTest, RefusedMergesChangeNothing) {
    MakeGrid(2, 1);
    ShooterBase* a = PlaceNew(Inventory(0), 1);
    ShooterBase* b = PlaceNew(Inventory(1), 2);
    ShooterBase* top = PlaceNew(Active(0), kLevels - 1);
    struct Case {
        ShooterBase* bottom;
        ShooterBase* top;
        const char* why;
    };
    ShooterBase* highest = nullptr;
    ShooterStatic::UpgradeShooter(b, kLevels - 1);
    highest = Inventory(1)->PlacedShooter.Get();
    for (Case c : {Case{a, nullptr, "no top"}, Case{nullptr, a, "no bottom"}, Case{a, top, "levels differ"},
                   Case{highest, top, "no level above the catalog's last"}}) {
        ShooterBase* merged = reinterpret_cast<ShooterBase*>(1);
        EXPECT_FALSE(ShooterStatic::TryMergeShooters(c.bottom, c.top, merged)) << c.why;
        EXPECT_EQ(merged, nullptr) << c.why;
    }
    EXPECT_EQ(Inventory(0)->PlacedShooter.Get(), a);
    EXPECT_EQ(Inventory(1)->PlacedShooter.Get(), highest);
    EXPECT_EQ(Active(0)->PlacedShooter.Get(), top);
    EXPECT_FALSE(highest->IsDestroying());
    EXPECT_FALSE(top->IsDestroying());
}

}  // namespace
