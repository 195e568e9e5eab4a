/*
 * Tests the gift that appears on the reward slot and hands out a shooter one level below the
 * player's best in return for a watched ad. The controller either waits out its timer after Build
 * or is asked directly through TrySpawn. A click on the gift's button sends a request to the
 * reward port, whose answer grants or refuses the shooter. The gift leaves its slot empty while it
 * is shown, so many checks here compare the gift, the slot and what later lands on it.
 */
#include <gtest/gtest.h>

#include "gameplay/gifts/ShooterReward.h"
#include "gameplay/gifts/ShooterRewardController.h"
#include "tests/gameplay/BoosterFixture.h"
#include "tests/gameplay/ShooterFixture.h"

#include "gameplay/shooters/ShooterPieces.h"

using namespace Project;
using boostertest::RewardPort;

namespace {

constexpr const char* kGift = "TestGift";

// Builds the normal slot grid and a gift controller with a fixed wait. Tests that need the timer
// call controller->Build, and the others spawn a gift directly.
class GiftShooterTest : public shootertest::ShooterFixture {
protected:
    void SetUp() override {
        ShooterFixture::SetUp();
        port = RewardPort::Install();
        engine::Templates::Register(kGift, [](engine::World& w, engine::SceneObject* parent) {
            engine::SceneObject* root = w.CreateObject(kGift, parent);
            auto* gift = root->AddComponent<ShooterReward>();
            // The display shooter is created under this object, and the tests look for it there.
            gift->spawnRoot = w.CreateObject("Spawn", root);
            gift->button = w.CreateObject("Claim", root)->AddComponent<engine::UiButton>();
            return root;
        });
        // The game's own grid: inventory slots 0, 1 and 3 free, 2 the reward
        // slot, 4 and 5 locked; four free active slots and two locked.
        ShooterPieces::MakeGrid(world, nullptr)->Build();
        // The tests address slots by index, so the two facts they depend on most are pinned here:
        // slot 2 takes the gift and slot 4 is locked.
        ASSERT_TRUE(Inventory(2)->IsRewardSlot());
        ASSERT_TRUE(Inventory(4)->IsLocked);
        controller = world.CreateObject("Gifts")->AddComponent<ShooterRewardController>();
        controller->shooterRewardTemplate = kGift;
        // The upper bound is excluded, so the draw has one outcome and stepping 30.1 s passes
        // exactly one wait.
        controller->minSec = 30;
        controller->maxSec = 31;  // exactly 30 s
    }

    // Goes past the timer but keeps the spawn conditions, so null means that the controller
    // refused.
    ShooterReward* Spawn() {
        ShooterReward* gift = nullptr;
        return controller->TrySpawn(gift) ? gift : nullptr;
    }

    std::shared_ptr<RewardPort> port;
    ShooterRewardController* controller = nullptr;
};

// The best level is taken over both rows, whichever holds it: {6, 2} and {2, 6} both offer 5. A
// best of 4 offers 3, and a best of 3 offers nothing, so the threshold is 4.
TEST_F(GiftShooterTest, GiftOffersOneLevelBelowTheBestOnceItReachesTheThreshold) {
    struct Case {
        std::vector<int> levels;  // placed on active, then inventory slots
        int expected;             // -1: no gift
    };
    const Case cases[] = {{{3}, -1}, {{4}, 3}, {{6, 2}, 5}, {{2, 6}, 5}};
    for (const Case& c : cases) {
        ShooterSpawner::ClearAllSlots(true);
        PlaceNew(Active(0), c.levels[0]);
        if (c.levels.size() > 1) PlaceNew(Inventory(0), c.levels[1]);
        ShooterReward* gift = Spawn();
        if (c.expected < 0) {
            EXPECT_EQ(gift, nullptr) << c.levels[0];
            continue;
        }
        ASSERT_NE(gift, nullptr) << c.levels[0];
        EXPECT_EQ(gift->Level, c.expected);
        EXPECT_EQ(gift->Slot.Get(), Inventory(2));  // the first free reward slot
        EXPECT_TRUE(Inventory(2)->IsEmpty());       // the gift does not occupy it
        auto* display = gift->spawnRoot->GetComponentInChildren<ShooterBase>();
        ASSERT_NE(display, nullptr);
        EXPECT_TRUE(display->IsDisplay);
        EXPECT_EQ(display->Level, c.expected);
        // Removes this case's gift so that the next case can spawn its own.
        controller->Dispose();
    }
}

// The failed try at 30 s must not end the cycle. Once the slot is freed, the second wait brings
// the gift without another call to Build.
TEST_F(GiftShooterTest, NoFreeRewardSlotMeansNoGiftAndAnotherTryAfterTheWait) {
    PlaceNew(Active(0), 5);
    PlaceNew(Inventory(2), 0);
    controller->Build();
    world.StepSeconds(30.1);
    EXPECT_FALSE(controller->SpawnedShooterReward);
    EXPECT_TRUE(controller->_isWaiting);  // tried and waits again
    Inventory(2)->PlacedShooter->Dispose();
    Inventory(2)->ClearSlot();
    world.StepSeconds(30.1);
    ASSERT_TRUE(controller->SpawnedShooterReward);
    EXPECT_EQ(controller->SpawnedShooterReward->Slot.Get(), Inventory(2));
}

TEST_F(GiftShooterTest, PurchasesKeepOffTheGiftSlotAndAFullRowRemovesTheGift) {
    PlaceNew(Active(0), 5);
    controller->Build();
    world.StepSeconds(30.1);
    ASSERT_TRUE(controller->SpawnedShooterReward);
    // A Ref turns false once its object is destroyed, so it can be tested after the gift is gone,
    // where a raw pointer would dangle.
    engine::Ref<ShooterReward> gift = controller->SpawnedShooterReward;
    // These two purchases fill slots 0 and 1. The third skips slot 2 and takes slot 3, which
    // leaves no free slot but the gift's own.
    ShooterStatic::SpawnShooter(0);
    ShooterStatic::SpawnShooter(0);
    EXPECT_TRUE(gift);  // slot 3 is still free
    EXPECT_TRUE(Inventory(2)->IsEmpty());
    // The last free slot: the locked ones do not count, so the row is full now.
    ShooterStatic::SpawnShooter(0);
    ASSERT_TRUE(Inventory(3)->PlacedShooter);
    EXPECT_TRUE(Inventory(2)->IsEmpty());  // nothing landed under the gift
    // The full row disposes of the gift, and the frame completes its destruction before the Ref is
    // checked.
    world.Step(1.0 / 60);
    EXPECT_FALSE(gift);
    EXPECT_TRUE(controller->_isWaiting);
    // The gift is gone, so its slot takes shooters again.
    ShooterStatic::SpawnShooter(0);
    EXPECT_TRUE(Inventory(2)->PlacedShooter);
}

TEST_F(GiftShooterTest, LockedRewardSlotGetsNoGift) {
    PlaceNew(Active(0), 5);
    Inventory(2)->IsLocked = true;
    EXPECT_EQ(Spawn(), nullptr);
    Inventory(2)->IsLocked = false;
    EXPECT_NE(Spawn(), nullptr);
}

// With slots 0, 1 and 3 taken, there is nowhere else for the shooter to land. The claim has to
// release the gift's hold on slot 2 before the shooter is placed, or it would find no room.
TEST_F(GiftShooterTest, GrantedClaimOnAFullRowPutsTheShooterOnTheGiftSlot) {
    PlaceNew(Active(0), 5);
    for (int i : {0, 1, 3}) PlaceNew(Inventory(i), 0);
    ShooterReward* gift = Spawn();
    ASSERT_NE(gift, nullptr);  // its own slot is the one free place
    port->grant = true;
    gift->button->Click();
    ASSERT_TRUE(Inventory(2)->PlacedShooter);
    EXPECT_EQ(Inventory(2)->PlacedShooter->Level, 4);
    EXPECT_EQ(port->unlocks, (std::vector<std::string>{"RW_Gift_Shooter_4"}));
}

TEST_F(GiftShooterTest, GrantedClaimPutsTheShooterOnTheGiftSlot) {
    // Four completed stages give unlock level 5 and event level 4. The 4 in "RW_Gift_Shooter_4" is
    // something else: the shooter's level, one below the best of 5.
    Save().CompletedStageCount = 4;
    PlaceNew(Active(0), 5);
    ShooterReward* gift = Spawn();
    ASSERT_NE(gift, nullptr);
    engine::Ref<ShooterReward> ref(gift);
    port->grant = true;
    gift->button->Click();
    EXPECT_EQ(port->placements, (std::vector<std::string>{"RW_Gift_Shooter"}));
    ASSERT_TRUE(Inventory(2)->PlacedShooter);
    EXPECT_EQ(Inventory(2)->PlacedShooter->Level, 4);
    EXPECT_TRUE(Inventory(0)->IsEmpty());  // it landed there first and moved
    // The saved level has to follow the move to the gift slot, not stay with slot 0 where the
    // shooter landed first.
    EXPECT_EQ(Reread().GetStageInfo(-1).GetSlotInfo("INV_SLOT_2").placedShooterLevel, 4);
    EXPECT_EQ(port->unlocks, (std::vector<std::string>{"RW_Gift_Shooter_4"}));
    EXPECT_EQ(port->unlockLevels, (std::vector<int>{5}));
    EXPECT_EQ(port->pubEvents, (std::vector<std::string>{"RW_Gift_Shooter_4 level=4"}));
    world.Step(1.0 / 60);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(controller->_isWaiting);
}

TEST_F(GiftShooterTest, DeclinedClaimRemovesTheGiftAndReportsNoUnlock) {
    PlaceNew(Active(0), 5);
    engine::Ref<ShooterReward> gift(Spawn());
    // The port declines by default. The gift goes away all the same, and its slot becomes
    // placeable again.
    gift->button->Click();
    EXPECT_TRUE(Inventory(0)->IsEmpty());
    EXPECT_TRUE(Inventory(2)->IsEmpty());
    EXPECT_TRUE(port->unlocks.empty());
    EXPECT_TRUE(port->pubEvents.empty());
    world.Step(1.0 / 60);
    EXPECT_FALSE(gift);
    EXPECT_TRUE(Inventory(2)->CanPlace());  // the slot is free again
}

TEST_F(GiftShooterTest, GiftSlotFilledDuringTheAdLeavesTheShooterWhereItLanded) {
    PlaceNew(Active(0), 5);
    ShooterReward* gift = Spawn();
    // Keeps the port's answer back until Answer is called, so the board can change while the ad is
    // playing.
    port->hold = true;
    gift->button->Click();
    gift->button->Click();  // a second tap while the ad plays asks for nothing
    EXPECT_EQ(port->placements.size(), 1u);
    // Slot 2 is taken before the grant arrives. The shooter then stays on slot 0, and the level 1
    // shooter on slot 2 is not overwritten.
    PlaceNew(Inventory(2), 1);
    port->Answer(true);
    ASSERT_TRUE(Inventory(0)->PlacedShooter);
    EXPECT_EQ(Inventory(0)->PlacedShooter->Level, 4);
    EXPECT_EQ(Inventory(2)->PlacedShooter->Level, 1);
}

TEST_F(GiftShooterTest, AnAdAnsweredAfterTheGiftWentAwayStillGrants) {
    PlaceNew(Active(0), 5);
    ShooterReward* gift = Spawn();
    port->hold = true;
    gift->button->Click();
    // The gift is destroyed before the answer comes, so the grant must not depend on it. Slot 0 is
    // free too, yet the shooter ends on slot 2, so the target slot is remembered apart from the
    // gift.
    controller->Dispose();
    world.Step(1.0 / 60);
    port->Answer(true);
    ASSERT_TRUE(Inventory(2)->PlacedShooter);
    EXPECT_EQ(Inventory(2)->PlacedShooter->Level, 4);
    EXPECT_EQ(port->unlocks.size(), 1u);
}

}  // namespace
