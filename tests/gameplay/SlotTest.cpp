/*
 * Drives the slot grid through the ways a player's layout changes: building, buying, unlocking,
 * raising the minimum level and restarting. Each test makes a grid with the fixture, acts through
 * the spawner, the statics, a button or an event, and then looks at the live slots, the saved
 * record or both. Reread() is used where the point is that the change has reached the disc. The
 * last test covers the bonus table, which needs no grid.
 */
#include <gtest/gtest.h>

#include "core/events/RBuss.h"
#include "gameplay/shooters/ShooterREvents.h"
#include "tests/gameplay/ShooterFixture.h"

using namespace Project;

namespace {

// Adds nothing to the fixture; the name groups these tests in the report.
class SlotTest : public shootertest::ShooterFixture {};

TEST_F(SlotTest, FreshGridRecordsLockStateAndIdsInGridOrder) {
    MakeGrid(3, 2, {0}, 250);
    std::vector<std::string> ids;
    for (auto& slot : ShooterStatic::AllSlotList) ids.push_back(slot->ID);
    EXPECT_EQ(ids, (std::vector<std::string>{"INV_SLOT_0", "INV_SLOT_1", "INV_SLOT_2", "ACTIVE_SLOT_0",
                                             "ACTIVE_SLOT_1"}));
    EXPECT_TRUE(Inventory(0)->IsLocked);
    EXPECT_TRUE(Inventory(0)->lockRoot->ActiveSelf());
    EXPECT_EQ(Inventory(0)->requiredCoinText->Text(), "250");
    EXPECT_FALSE(Inventory(1)->lockRoot->ActiveSelf());
    EXPECT_TRUE(Active(0)->IsActiveSlot);
    EXPECT_FALSE(Inventory(2)->IsActiveSlot);

    // No test code saved anything, so the entries found on disc were written by building the grid.
    StageInfo& global = Reread().GetStageInfo(-1);
    ASSERT_EQ(global.slotInfoList.size(), 5u);
    EXPECT_TRUE(global.slotInfoList[0].isFirstTimeSet);
    EXPECT_TRUE(global.slotInfoList[0].isLocked);
    EXPECT_TRUE(global.slotInfoList[0].isEmpty);
    EXPECT_FALSE(global.slotInfoList[1].isLocked);
    // Three inventory slots come first, so the second active slot is entry 3 + 1 = 4.
    EXPECT_EQ(global.slotInfoList[4].id, "ACTIVE_SLOT_1");
}

TEST_F(SlotTest, EmptySlotSearchSkipsLockedAndFullSlotsInventoryFirst) {
    MakeGrid(3, 2, {0});
    ShooterSlot* found = nullptr;
    // Slot 0 is empty but locked, so the search must pass over it and give slot 1.
    ASSERT_TRUE(ShooterSpawner::TryGetEmptySlot(found));
    EXPECT_EQ(found, Inventory(1));
    PlaceNew(Inventory(1), 0);
    PlaceNew(Inventory(2), 0);
    ASSERT_TRUE(ShooterSpawner::TryGetEmptySlot(found));
    EXPECT_EQ(found, Active(0));
    PlaceNew(Active(0), 0);
    PlaceNew(Active(1), 0);
    EXPECT_FALSE(ShooterSpawner::TryGetEmptySlot(found));
    // A failed search also sets the result to null, so a caller does not keep the slot of an
    // earlier success.
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(ShooterSpawner::HasEmptySlot());
}

TEST_F(SlotTest, BoughtShooterLandsOnTheActiveRowWhenTheInventoryIsFullAndFires) {
    MakeGrid(1, 1);
    PlaceNew(Inventory(0), 0);
    int purchased = 0;
    // The handler captures locals of this test by reference. Its lifetime is tied to `managers`,
    // and TearDown clears the subscriptions in any case.
    KivCore::RBuss::OnEvent<ShooterREvents::ShooterPurchasedREvent>().TakeUntilDestroy(*managers).Subscribe(
        [&](const ShooterREvents::ShooterPurchasedREvent& e) {
            ++purchased;
            // The shooter must already stand on its slot when the event goes out, since listeners
            // read the slot from it.
            EXPECT_EQ(e.Shooter->Slot.Get(), Active(0));
        });
    ShooterBase* spawned = nullptr;
    EXPECT_FALSE(ShooterStatic::SpawnShooter(2, spawned));  // false: a shooter was placed
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->Level, 2);
    EXPECT_TRUE(spawned->CanShoot);
    EXPECT_EQ(purchased, 1);
    // A failed purchase raises no event, so the count below stays at 1, and it clears the pointer
    // left from the first call.
    EXPECT_TRUE(ShooterStatic::SpawnShooter(0, spawned));  // no slot left: nothing spawned
    EXPECT_EQ(spawned, nullptr);
    EXPECT_EQ(purchased, 1);
}

TEST_F(SlotTest, PurchaseIsSavedAtOnceNotOnlyWhenTheGridGoesAway) {
    MakeGrid(2, 1);
    ShooterStatic::SpawnShooter(3);
    // Read from disc while the grid is still up, so a save made when the grid is switched off
    // cannot be what passes this.
    SlotInfo& first = Reread().GetStageInfo(-1).GetSlotInfo("INV_SLOT_0");
    EXPECT_FALSE(first.isEmpty);
    EXPECT_EQ(first.placedShooterLevel, 3);
}

TEST_F(SlotTest, SavedLayoutComesBackOnTheNextStart) {
    StageInfo& global = Save().GetStageInfo(-1);
    SlotInfo& inv = global.GetSlotInfo("INV_SLOT_1");
    // The values are id, isFirstTimeSet, isEmpty, isLocked and placedShooterLevel, so this slot
    // holds a level 4 shooter and has been set before.
    inv = SlotInfo{"INV_SLOT_1", true, false, false, 4};
    SlotInfo& active = global.GetSlotInfo("ACTIVE_SLOT_0");
    active = SlotInfo{"ACTIVE_SLOT_0", true, false, false, 2};
    SlotInfo& locked = global.GetSlotInfo("INV_SLOT_0");
    locked = SlotInfo{"INV_SLOT_0", true, true, true, 0};
    // Writes the layout and then drops it from memory, so the grid has to load it from the file as
    // after a restart.
    KivCore::KSaver::SaveData<ShooterSave>();
    Reread();

    MakeGrid(2, 1, {});  // authored unlocked, saved locked: the save wins
    EXPECT_TRUE(Inventory(0)->IsLocked);
    ASSERT_TRUE(Inventory(1)->PlacedShooter);
    EXPECT_EQ(Inventory(1)->PlacedShooter->Level, 4);
    // The restored shooters differ in their row: the one in the inventory must not fire, the one
    // on the active row must.
    EXPECT_FALSE(Inventory(1)->PlacedShooter->CanShoot);
    ASSERT_TRUE(Active(0)->PlacedShooter);
    EXPECT_EQ(Active(0)->PlacedShooter->Level, 2);
    EXPECT_TRUE(Active(0)->PlacedShooter->CanShoot);
}

TEST_F(SlotTest, GridIsBuiltOnceAndSavedWhenItGoesAway) {
    ShooterSpawner* spawner = MakeGrid(1, 1);
    PlaceNew(Active(0), 1);
    // MakeGrid has built the grid already. A second call must neither list the slots twice nor
    // remove the placed shooter.
    spawner->Build();
    EXPECT_EQ(ShooterStatic::AllSlotList.size(), 2u);
    ASSERT_TRUE(Active(0)->PlacedShooter);
    // Switching the spawner off is what has to write the layout here; the shooter was put down by
    // PlaceNew and not bought.
    spawner->Owner().SetActive(false);
    EXPECT_EQ(Reread().GetStageInfo(-1).GetSlotInfo("ACTIVE_SLOT_0").placedShooterLevel, 1);
}

TEST_F(SlotTest, TearingTheSceneDownKeepsTheLastSavedLayout) {
    MakeGrid(1, 1);
    ShooterStatic::SpawnShooter(2);
    // Destroying the whole grid takes the slots and shooters with it. A save made in the middle of
    // that could record empty slots over the purchase, so the entry on disc must still hold level
    // 2.
    world.Destroy(gridRoot);
    world.FlushDestroyed();
    SlotInfo& slot = Reread().GetStageInfo(-1).GetSlotInfo("INV_SLOT_0");
    EXPECT_FALSE(slot.isEmpty);
    EXPECT_EQ(slot.placedShooterLevel, 2);
}

TEST_F(SlotTest, UnlockTakesThePriceOrWarnsAndChangesNothing) {
    MakeGrid(1, 1, {0}, 300);
    auto port = std::make_shared<shootertest::FakeAds>();
    KivCore::PublisherPort::Install(port);
    // The unlock event below carries this count as its level.
    Save().CompletedStageCount = 3;
    ShooterSlot* slot = Inventory(0);
    // Just under the price of 300: the unlock must compare the exact stock. The refusal takes
    // nothing, and the stock reads as 299 when rounded.
    SetCoins(299.4f);
    slot->unlockButton->Click();
    EXPECT_TRUE(slot->IsLocked);
    EXPECT_EQ(Coins(), 299);
    EXPECT_EQ(LastNotice(), "Can't purchase");

    SetCoins(450);
    slot->unlockButton->Click();
    EXPECT_FALSE(slot->IsLocked);
    EXPECT_FALSE(slot->lockRoot->ActiveSelf());
    // 450 held less the price of 300.
    EXPECT_EQ(Coins(), 150);
    EXPECT_EQ(port->pubEvents, std::vector<std::string>{"INV_SLOT_0 level=3"});
    EXPECT_FALSE(Reread().GetStageInfo(-1).GetSlotInfo("INV_SLOT_0").isLocked);
}

TEST_F(SlotTest, MinimumLevelRaiseReplacesEveryLowerShooterInPlace) {
    MakeGrid(2, 2);
    PlaceNew(Inventory(0), 0);
    PlaceNew(Inventory(1), 3);
    PlaceNew(Active(0), 1);
    // With a minimum of 2, the levels 0, 3 and 1 become 2, 3 and 2. The empty slot stays empty,
    // and the replacement on the active row can fire at once.
    KivCore::RBuss::Publish(ShooterREvents::MinShootersUpgradedREvent(2));
    EXPECT_EQ(Inventory(0)->PlacedShooter->Level, 2);
    EXPECT_EQ(Inventory(1)->PlacedShooter->Level, 3);
    EXPECT_EQ(Active(0)->PlacedShooter->Level, 2);
    EXPECT_TRUE(Active(0)->PlacedShooter->CanShoot);
    EXPECT_TRUE(Active(1)->IsEmpty());
    EXPECT_EQ(Reread().GetStageInfo(-1).GetSlotInfo("INV_SLOT_0").placedShooterLevel, 2);
}

TEST_F(SlotTest, BonusTableAddsSignedSharesAndKeepsEntries) {
    // Counts the events. The two increases and the one set make three; reading a bonus raises
    // none.
    int changes = 0;
    KivCore::RBuss::OnEvent<ShooterREvents::BonusChangedREvent>().TakeUntilDestroy(*managers).Subscribe(
        [&](const ShooterREvents::BonusChangedREvent& e) {
            ++changes;
            EXPECT_EQ(e.BonusType, BonusTypes::AttackSpeed);
        });
    EXPECT_EQ(ShooterStatic::GetBonus(BonusTypes::AttackSpeed), 0);
    ShooterStatic::IncreaseBonus(BonusTypes::AttackSpeed, 200);
    ShooterStatic::IncreaseBonus(BonusTypes::AttackSpeed, -200);
    // 200 and -200 cancel out to 0, yet the entry must stay in the table.
    EXPECT_EQ(ShooterStatic::BonusDict.count(BonusTypes::AttackSpeed), 1u);
    EXPECT_EQ(ShooterStatic::GetBonus(BonusTypes::AttackSpeed), 0);
    ShooterStatic::SetBonus(BonusTypes::AttackSpeed, 7);
    EXPECT_EQ(ShooterStatic::GetBonus(BonusTypes::AttackSpeed), 7);
    EXPECT_EQ(changes, 3);
}

}  // namespace
