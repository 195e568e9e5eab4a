/*
 * Tests the merging of two equal shooters into one of the next level, and the ad offer that a new
 * highest merge opens. TryMergeShooters does the merge on the slots and in the save, and returns
 * the new shooter still inactive. The caller then activates it and publishes the merged event,
 * after which the offer popup may appear. The offer stops time until it closes, and its claim
 * spawns a shooter if the ad is granted.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/events/RBuss.h"
#include "gameplay/shooters/MergePopup.h"
#include "gameplay/shooters/ShooterManager.h"
#include "gameplay/shooters/ShooterREvents.h"
#include "tests/gameplay/ShooterFixture.h"

using namespace Project;

namespace {

class MergeTest : public shootertest::ShooterFixture {};

constexpr const char* kOfferTemplate = "TestMergeOffer";

// Adds a manager with a merge offer, a fake ad publisher and a popup template. The fixture shares
// `ads` with the publisher port, so a test can set the answer and read the requests.
class MergeOfferTest : public shootertest::ShooterFixture {
protected:
    void SetUp() override {
        ShooterFixture::SetUp();
        ads = std::make_shared<shootertest::FakeAds>();
        KivCore::PublisherPort::Install(ads);
        engine::Templates::Register(kOfferTemplate, [](engine::World& w, engine::SceneObject* parent) {
            engine::SceneObject* root = w.CreateObject(kOfferTemplate, parent);
            auto* view = root->AddComponent<KivExtras::PopupDisplay>();
            auto* popup = root->AddComponent<MergePopup>();
            popup->pop = view;
            auto* label = w.CreateObject("Level", root)->AddComponent<engine::UiLabel>();
            // "#level" is a placeholder that the popup fills in when it opens.
            label->SetText("Level #level");
            popup->levelText = label;
            popup->claimButton = w.CreateObject("Claim", root)->AddComponent<engine::UiButton>();
            return root;
        });
        offer.popupTemplate = kOfferTemplate;
        manager = managers->AddComponent<ShooterManager>();
        manager->shooterCatalog = &catalog;
        manager->mergedPopup = &offer;
        // Called by hand once the catalog and the offer are set, so the manager does not start
        // with empty fields.
        manager->KAwake();
        MakeGrid(2, 1);
    }

    // Merges two new shooters of `level` as a drop does; the open offer, if any.
    MergePopup* Merge(int level) {
        ShooterBase* merged = nullptr;
        EXPECT_TRUE(ShooterStatic::TryMergeShooters(PlaceNew(Inventory(0), level),
                                                    PlaceNew(Inventory(1), level), merged));
        // The merge leaves the new shooter inactive, so it is activated before the event goes out,
        // as a caller has to do.
        merged->Owner().SetActive(true);
        KivCore::RBuss::Publish(ShooterREvents::ShooterMergedREvent(merged));
        // Clears the merged shooter away so that the next call can place two new ones on the same
        // slots. The offer stays open and is what the function returns.
        merged->Dispose();
        world.FlushDestroyed();
        return world.FindFirst<MergePopup>();
    }

    std::shared_ptr<shootertest::FakeAds> ads;
    KivExtras::PopupDataDisplay offer;
    ShooterManager* manager = nullptr;
};

// The result takes the place of the bottom shooter, and the top one's slot becomes free. Both old
// shooters are on their way out, and the save already holds the new state.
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
    // The upgraded shooter is read back from its slot, since `b` may no longer be the one standing
    // there.
    highest = Inventory(1)->PlacedShooter.Get();
    for (Case c : {Case{a, nullptr, "no top"}, Case{nullptr, a, "no bottom"}, Case{a, top, "levels differ"},
                   Case{highest, top, "no level above the catalog's last"}}) {
        // A non-null dummy, used for comparison and not dereferenced. It shows that a refused
        // merge sets the output to null instead of leaving it untouched.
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

// Two shooters of level 3 merge into 4, which reaches the start level, and the offer is for 3, one
// below. The label shows "Level 4" because levels count from 0 inside and from 1 on screen.
TEST_F(MergeOfferTest, NewHighestMergeFromTheStartLevelOffersAShooterOneLevelBelow) {
    EXPECT_EQ(Merge(2), nullptr);  // merged level 3: below the start level
    MergePopup* popup = Merge(3);  // merged level 4
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->TargetMergeLevel, 3);
    EXPECT_EQ(popup->levelText->Text(), "Level 4");
    EXPECT_EQ(Reread().LastPurchasedMergeOfferLevel, 4);
    EXPECT_FLOAT_EQ(world.GetTime().Scale(), 0);
    popup->pop->ClosePopup();
    EXPECT_FLOAT_EQ(world.GetTime().Scale(), 1);
    world.FlushDestroyed();

    // The saved offer level is 4, and a merge has to go above it to open another offer: 4 does
    // not, 5 does.
    EXPECT_EQ(Merge(3), nullptr);  // level 4 again: already offered
    EXPECT_NE(Merge(4), nullptr);  // level 5: a new highest
}

TEST_F(MergeOfferTest, ClaimSpawnsTheOfferedShooterOnlyWhenTheAdIsGranted) {
    Save().CompletedStageCount = 2;
    for (bool grant : {false, true}) {
        // Both rounds merge to level 5. Without this reset the second would not count as a new
        // highest, and no popup would open.
        Save().LastPurchasedMergeOfferLevel = 0;
        MergePopup* popup = Merge(4);
        ASSERT_NE(popup, nullptr);
        ads->grant = grant;
        popup->claimButton->Click();
        EXPECT_TRUE(popup->pop->IsClosed()) << grant;
        EXPECT_FLOAT_EQ(world.GetTime().Scale(), 1) << grant;
        // Merge emptied both slots, so a level 4 shooter on slot 0 can come only from the claim.
        bool spawned = Inventory(0)->PlacedShooter && Inventory(0)->PlacedShooter->Level == 4;
        EXPECT_EQ(spawned, grant);
        world.FlushDestroyed();
        // Removes the granted shooter, if there is one.
        if (Inventory(0)->PlacedShooter) Inventory(0)->PlacedShooter->Dispose();
        world.FlushDestroyed();
    }
    // The ad is requested in both rounds, with the offered level 4 in the name. The event follows
    // the granted one alone, and its level=2 is the completed stage count.
    EXPECT_EQ(ads->placements, (std::vector<std::string>{"RW_Merge_4", "RW_Merge_4"}));
    EXPECT_EQ(ads->pubEvents, std::vector<std::string>{"RW_Merge_4 level=2"});  // the granted one only
}

}  // namespace
