/*
 * Drives breakable blocks, multiplier walls and portals, together with the offer that unlocks
 * them, through the real feature code and checks what they leave behind. A test fills a
 * FeatureSpec, Make builds it under the board and steps one frame, and the test then passes a ball
 * straight to CheckHit or clicks the unlock button. Results are read from the feature, the save
 * record, the coins and the reward port. Restart rebuilds the board from the saved record, which
 * is how persistence is tested. The offer tests also follow the world's time scale, which is 0
 * while an offer is open and 1 after it closes.
 */
#include <gtest/gtest.h>

#include "gameplay/features/FeatureOfferPopup.h"
#include "gameplay/features/FeaturePieces.h"
#include "gameplay/features/PlinkoFeature_Breakable.h"
#include "gameplay/features/PlinkoFeature_MultiplierWall.h"
#include "gameplay/features/PlinkoFeature_Portal.h"
#include "gameplay/stage/StageStatic.h"
#include "services/popups/PopupDisplay.h"
#include "tests/gameplay/BoosterFixture.h"
#include "tests/gameplay/ShooterFixture.h"

using namespace Project;
using boostertest::RewardPort;

namespace {

// Shared setup for the feature tests. The board is the parent of the features that Make builds, so
// destroying it in Restart removes them together.
class FeatureTest : public shootertest::ShooterFixture {
protected:
    // The base SetUp comes first, and the reward port is installed before a feature exists, so
    // unlocks and coin rewards made during a test can be read from `port` or the fixture.
    void SetUp() override {
        ShooterFixture::SetUp();
        port = RewardPort::Install();
        board = world.CreateObject("Board");
    }

    // A feature of the spec under the board, through its first frame.
    template <class T>
    T* Make(FeatureSpec spec) {
        // The spec is a copy, so a caller's empty id stays empty. Making the same spec again after
        // Restart therefore yields the same id, and with the same position the same save key, so
        // the rebuilt feature finds its old record.
        if (spec.uniqueID.empty()) spec.uniqueID = "f";
        // `offer` is null here unless a derived fixture set it beforehand, as FeatureOfferTest
        // does in its SetUp.
        auto built = FeaturePieces::BuildFeatures(world, board, {spec}, offer);
        world.Step(1.0 / 60);
        // Gives null when nothing was built or when the kind produced another type. The callers
        // use the result unchecked, so T must match the kind of the spec.
        return built.empty() ? nullptr : dynamic_cast<T*>(built[0]);
    }
    static FeatureSpec Spec(const char* kind, bool unlocked = true) {
        FeatureSpec spec;
        spec.kind = kind;
        spec.unlockedByDefault = unlocked;
        return spec;
    }
    // Takes a ball from the spawner and places it by hand. The tests call CheckHit themselves, so
    // the ball need not touch the feature for a hit to count.
    BallBase* Ball(engine::Vec3 at, engine::Vec2 velocity = {}) {
        BallBase* ball = balls.GetSpawnedBall(0);
        ball->Owner().SetActive(true);
        ball->GetTransform().SetPosition(at);
        ball->Rb()->SetVelocity(velocity);
        return ball;
    }
    // Another run: the record read afresh and the board built again.
    void Restart() {
        // Destruction is completed by the step, so the old features are gone before the cached
        // record is dropped. Pointers to features of the old board must not be used after this
        // call.
        world.Destroy(board);
        world.Step(1.0 / 60);
        KivCore::KSaver::Clear();
        board = world.CreateObject("Board");
    }

    std::shared_ptr<RewardPort> port;
    engine::SceneObject* board = nullptr;
    // Null builds features without an offer. It points at data that must outlive the features made
    // with it.
    const KivExtras::PopupDataDisplay* offer = nullptr;
};

// Both portals carry the id "portal" and differ in x alone, so the position has to tell them
// apart. Coordinates are written with two decimals: 1.5 becomes "1.50".
TEST_F(FeatureTest, SaveKeyIsTheIdAndTheStartingPosition) {
    EXPECT_EQ(PlinkoFeatureBase::PositionText({1.5f, -2, 0}), "(1.50, -2.00, 0.00)");
    FeatureSpec a = Spec("Portal"), b = Spec("Portal");
    a.uniqueID = b.uniqueID = "portal";
    a.x = 1.5f;
    b.x = -1;
    auto built = FeaturePieces::BuildFeatures(world, board, {a, b}, nullptr);
    world.Step(1.0 / 60);
    EXPECT_EQ(built[0]->GetID(), "portal(1.50, 0.00, 0.00)");
    EXPECT_EQ(built[1]->GetID(), "portal(-1.00, 0.00, 0.00)");
    // Two records mean two distinct keys; a clash would have left a single one.
    EXPECT_EQ(Save().GetStageInfo(0).featureInfoList.size(), 2u);
}

TEST_F(FeatureTest, LockedFeatureShowsItsPurchaseFaceUntilUnlockedAndStaysUnlocked) {
    // With one stage completed, the unlock is reported as level 2, the count plus one, while the
    // public event carries the plain count, level=1.
    Save().CompletedStageCount = 1;
    auto* wall = Make<PlinkoFeature_MultiplierWall>(Spec("MultiplierWall", false));
    EXPECT_FALSE(wall->IsUnlocked);
    EXPECT_TRUE(wall->purchaseRoot->ActiveSelf());
    EXPECT_FALSE(wall->mainRoot->ActiveSelf());
    wall->Unlock();
    EXPECT_TRUE(wall->mainRoot->ActiveSelf());
    EXPECT_EQ(port->unlocks, (std::vector<std::string>{wall->GetID()}));
    EXPECT_EQ(port->unlockLevels, (std::vector<int>{2}));
    EXPECT_EQ(port->pubEvents, (std::vector<std::string>{wall->GetID() + " level=1"}));

    Restart();
    // The spec is still locked by default, so the unlocked state can come from nothing but the
    // saved record.
    auto* again = Make<PlinkoFeature_MultiplierWall>(Spec("MultiplierWall", false));
    EXPECT_TRUE(again->IsUnlocked);
    EXPECT_TRUE(again->mainRoot->ActiveSelf());
}

TEST_F(FeatureTest, BlockBreaksOnItsLastHitPaysOnceAndStaysBrokenAfterARestart) {
    FeatureSpec spec = Spec("Breakable");
    spec.health = 3;
    spec.rewardMoney = 70;
    auto* block = Make<PlinkoFeature_Breakable>(spec);
    BallBase* ball = Ball({0, 3, 0});
    std::vector<std::string> texts;
    // Health 3 takes three hits, and the label is read after each: "2", "1", "0". The third hit
    // breaks the block, and the label still shows "0" on the deactivated object.
    for (int hit = 0; hit < 3; ++hit) {
        block->CheckHit(ball);
        texts.push_back(block->healthText->text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"2", "1", "0"}));
    EXPECT_FALSE(block->Owner().ActiveSelf());
    EXPECT_TRUE(block->cleanRoot->ActiveSelf());
    // The clean-up root hangs under the board and not under the block, so it stays visible
    // although the block's own object is inactive.
    EXPECT_EQ(block->cleanRoot->Parent(), board);
    EXPECT_EQ(block->partParent->Children().size(), 0u);  // the debris fell apart
    EXPECT_EQ(Coins(), 70);
    // A fourth hit reaches an already broken block. The coins stay at 70, so the reward is tied to
    // the breaking hit and not to health being 0.
    block->CheckHit(ball);
    EXPECT_EQ(Coins(), 70);
    EXPECT_TRUE(Reread().GetStageInfo(0).featureInfoList[0].isFinished);

    Restart();
    // The rebuilt block reads isFinished from the save and goes straight to its broken state: no
    // second reward, and the four debris parts are still in place because the break is not played
    // again.
    auto* again = Make<PlinkoFeature_Breakable>(spec);
    EXPECT_FALSE(again->Owner().ActiveSelf());
    EXPECT_TRUE(again->cleanRoot->ActiveSelf());
    EXPECT_EQ(again->partParent->Children().size(), 4u);  // no debris the second time
    EXPECT_EQ(Coins(), 70);
}

// Unlike a finished block, a damaged one comes back in play: 5 health minus two hits is saved as
// 3, and the rebuilt block starts from 3, not from the 5 in its spec.
TEST_F(FeatureTest, BlockKeepsItsHealthAcrossARestart) {
    FeatureSpec spec = Spec("Breakable");
    spec.health = 5;
    auto* block = Make<PlinkoFeature_Breakable>(spec);
    block->CheckHit(Ball({0, 3, 0}));
    block->CheckHit(Ball({0, 3, 0}));
    Restart();
    EXPECT_EQ(Make<PlinkoFeature_Breakable>(spec)->CurrentHealth, 3);
}

TEST_F(FeatureTest, BallsInTheirHitDelayOrOnALockedFeatureHaveNoEffect) {
    FeatureSpec spec = Spec("Breakable");
    spec.health = 5;
    auto* block = Make<PlinkoFeature_Breakable>(spec);
    BallBase* ball = Ball({0, 3, 0});
    // No time is stepped between the delay and the hit, so the whole 0.15 s is still running when
    // CheckHit is called.
    ball->DelayHit(0.15f);
    block->CheckHit(ball);
    block->CheckHit(nullptr);
    EXPECT_EQ(block->CurrentHealth, 5);
    // Both blocks stand at the same position, so a different id is needed to give the locked one
    // its own save key and keep it from sharing the first block's record.
    spec.uniqueID = "locked";
    spec.unlockedByDefault = false;
    auto* locked = Make<PlinkoFeature_Breakable>(spec);
    locked->CheckHit(Ball({0, 3, 0}));
    EXPECT_EQ(locked->CurrentHealth, 5);
}

// The ball that enters is replaced, not kept: even X1 leaves one ball, and that ball is a clone.
// Zero and negative multipliers remove the ball and add none, so -2 gives 0 balls, though the
// label still reads "X-2".
TEST_F(FeatureTest, MultiplierWallReplacesABallByStackedClonesThatPassOtherWalls) {
    struct Case {
        int multiplier;
        int balls;
    };
    for (Case c : {Case{3, 3}, Case{1, 1}, Case{0, 0}, Case{-2, 0}}) {
        FeatureSpec spec = Spec("MultiplierWall");
        spec.multiplier = c.multiplier;
        // The walls share one position, so the multiplier goes into the id to keep their save keys
        // apart.
        spec.uniqueID = "wall" + std::to_string(c.multiplier);
        auto* wall = Make<PlinkoFeature_MultiplierWall>(spec);
        EXPECT_EQ(wall->multiplyText->text, "X" + std::to_string(c.multiplier));
        BallBase* ball = Ball({0.5f, 2, 0}, {1, -2});
        wall->CheckHit(ball);
        world.Step(1.0 / 60);
        ASSERT_EQ(BallCount(), c.balls) << c.multiplier;
        for (int i = 0; i < c.balls; ++i) {
            BallBase* clone = BallStatic::ActiveBallList[static_cast<size_t>(i)];
            EXPECT_TRUE(clone->IsClone);
        }
        if (c.multiplier == 3) {
            std::vector<float> heights;
            for (BallBase* clone : BallStatic::ActiveBallList)
                heights.push_back(clone->GetTransform().Position().y);
            // One frame has passed since the hit. At 2 units per second downward a ball drops
            // about 0.033 in 1/60 s, which the 0.06 tolerance allows for.
            EXPECT_NEAR(heights[0], 2.0f, 0.06f);
            // Clones are stacked 0.25 apart, starting at the height of the ball: 2.0, 2.25 and
            // 2.5. The differences are checked because all the clones fall together during the
            // frame.
            EXPECT_NEAR(heights[1] - heights[0], 0.25f, 0.02f);
            EXPECT_NEAR(heights[2] - heights[0], 0.5f, 0.02f);
            // A clone entering a wall is not multiplied again.
            wall->CheckHit(BallStatic::ActiveBallList[0]);
            EXPECT_EQ(BallCount(), 3);
        }
        // Loops over a copy of the list, so a ball leaving ActiveBallList while it is disposed
        // cannot disturb the iteration. The step afterwards lets the next case start without
        // balls.
        for (BallBase* b : std::vector<BallBase*>(BallStatic::ActiveBallList)) b->Dispose();
        world.Step(1.0 / 60);
    }
}

// The entry is at (1, 1) and the exit at (-1, -2). A travelling ball is kinematic, so physics does
// not move it, and the trip has to hand back what it changed: physics, collider and full scale.
TEST_F(FeatureTest, PortalTeleportsEveryBallAndBouncesItsEntryOnce) {
    FeatureSpec spec = Spec("Portal");
    spec.x = 1;
    spec.y = 1;
    spec.exitX = -1;
    spec.exitY = -2;
    auto* portal = Make<PlinkoFeature_Portal>(spec);
    BallBase* first = Ball({1.1f, 1.1f, 0});
    portal->CheckHit(first);
    EXPECT_TRUE(portal->isHit);
    EXPECT_TRUE(first->Rb()->IsKinematic());
    world.StepSeconds(0.1);
    // The second ball enters 0.1 s after the first, with another 0.5 s for both to come out. It
    // must be carried across as well, even though the first ball has already set isHit.
    BallBase* second = Ball({0.9f, 1.0f, 0});
    portal->CheckHit(second);
    world.StepSeconds(0.5);
    for (BallBase* ball : {first, second}) {
        EXPECT_FALSE(ball->Rb()->IsKinematic());
        EXPECT_TRUE(ball->col->Enabled());
        EXPECT_NEAR(ball->GetTransform().LocalScale().x, 1.0f, 1e-4f);
        EXPECT_NEAR(ball->GetTransform().Position().x, -1.0f, 0.05f);
        EXPECT_LT(ball->GetTransform().Position().y, -1.9f);  // falling on from the exit
    }
    EXPECT_FALSE(portal->isHit);
}

// With x 1.5 and y 1.0 the sum is 2.5 and the difference 0.5. Halves round to the even number, so
// the keys are 1000 + 2 and 0; rounding halves up would give 1003 and 1.
TEST_F(FeatureTest, BoardOrderKeysPutFeaturesAfterEveryPeg) {
    FeatureSpec spec = Spec("Portal");
    spec.x = 1.5f;
    spec.y = 1.0f;
    auto* portal = Make<PlinkoFeature_Portal>(spec);
    EXPECT_EQ(portal->GetEnableOrder(), 1002);  // 2.5 rounds to 2
    EXPECT_EQ(portal->GetDisableOrder(), 0);    // 0.5 rounds to 0
    // The scale is read without stepping the world, so the shrink has to be immediate and not
    // animated.
    portal->DisabledInstant();
    EXPECT_EQ(portal->root->GetTransform().LocalScale().x, 0.0f);
}

// The block belongs to stage 0, and its stage has to stay fixed even when the count moves on
// before the block is deactivated. Its health, 4 minus one hit, must land in entry 0 and leave
// entry 1 empty.
TEST_F(FeatureTest, OutgoingStageSavesIntoItsOwnEntry) {
    FeatureSpec spec = Spec("Breakable");
    spec.health = 4;
    auto* block = Make<PlinkoFeature_Breakable>(spec);
    block->CheckHit(Ball({0, 3, 0}));
    Save().CompletedStageCount = 1;  // the next stage has begun
    block->Owner().SetActive(false);
    ShooterSave& save = Reread();
    EXPECT_EQ(save.GetStageInfo(0).featureInfoList[0].health, 3);
    EXPECT_TRUE(save.GetStageInfo(1).featureInfoList.empty());
}

// Adds an unlock offer to the features. It registers two popup templates, one with the offer
// component and one with a bare view, and a test picks one by name through `data`.
class FeatureOfferTest : public FeatureTest {
protected:
    void SetUp() override {
        FeatureTest::SetUp();
        engine::Templates::Register("TestOffer", [](engine::World& w, engine::SceneObject* parent) {
            engine::SceneObject* root = w.CreateObject("TestOffer", parent);
            auto* view = root->AddComponent<KivExtras::PopupDisplay>();
            auto* popup = root->AddComponent<FeatureOfferPopup>();
            // The popup reaches its view, label and button through these fields, so the template
            // wires them before the root is returned.
            popup->pop = view;
            popup->descText = w.CreateObject("Desc", root)->AddComponent<engine::UiLabel>();
            popup->claimButton = w.CreateObject("Claim", root)->AddComponent<engine::UiButton>();
            return root;
        });
        engine::Templates::Register("PlainOffer", [](engine::World& w, engine::SceneObject* parent) {
            engine::SceneObject* root = w.CreateObject("PlainOffer", parent);
            root->AddComponent<KivExtras::PopupDisplay>();
            return root;
        });
        data.popupID = "offer";
        data.popupTemplate = "TestOffer";
        // Set before a test calls Make, which passes the pointer on to the features. `data` is a
        // member, so it stays valid for the whole test, and a later change to popupTemplate is
        // seen through the same pointer.
        offer = &data;
    }
    // Clicks the unlock button and looks the popup up in the world. Null means that no popup with
    // the offer component is there.
    FeatureOfferPopup* Open(PlinkoFeatureBase* feature) {
        feature->unlockButton->Click();
        return world.FindFirst<FeatureOfferPopup>();
    }
    KivExtras::PopupDataDisplay data;
};

// Follows a granted offer from tap to unlock: the first click opens the popup and stops time, the
// claim asks the port for an ad, and the granted answer unlocks the portal, closes the view and
// starts time again.
TEST_F(FeatureOfferTest, GrantedAdUnlocksClosesAndRestoresTime) {
    FeatureSpec spec = Spec("Portal", false);
    spec.desc = "Balls jump across";
    auto* portal = Make<PlinkoFeature_Portal>(spec);
    FeatureOfferPopup* popup = Open(portal);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(world.GetTime().Scale(), 0.0f);
    EXPECT_EQ(popup->descText->Text(), "Balls jump across");
    portal->unlockButton->Click();  // a second tap opens nothing more
    EXPECT_EQ(world.FindAll<FeatureOfferPopup>().size(), 1u);
    port->grant = true;
    popup->claimButton->Click();
    EXPECT_EQ(port->placements, (std::vector<std::string>{"RW_Feature_" + portal->GetID()}));
    EXPECT_TRUE(portal->IsUnlocked);
    EXPECT_EQ(world.GetTime().Scale(), 1.0f);
    EXPECT_TRUE(popup->pop->IsClosed());
}

TEST_F(FeatureOfferTest, NoOfferOpensWhileTheStageChanges) {
    auto* portal = Make<PlinkoFeature_Portal>(Spec("Portal", false));
    // This flag is static, not part of the feature, so it has to be put back. The second Open also
    // shows that the flag alone had blocked the first.
    StageStatic::IsStageChanging = true;
    EXPECT_EQ(Open(portal), nullptr);
    EXPECT_EQ(world.GetTime().Scale(), 1.0f);  // nothing froze the change
    EXPECT_TRUE(port->placements.empty());
    StageStatic::IsStageChanging = false;
    EXPECT_NE(Open(portal), nullptr);
}

// The port is left with its default answer, which declines. A refusal still has to close the popup
// and restart time, or the game would stay frozen.
TEST_F(FeatureOfferTest, DeclinedAdClosesAndLeavesTheFeatureLocked) {
    auto* portal = Make<PlinkoFeature_Portal>(Spec("Portal", false));
    FeatureOfferPopup* popup = Open(portal);
    popup->claimButton->Click();
    EXPECT_FALSE(portal->IsUnlocked);
    EXPECT_TRUE(port->unlocks.empty());
    EXPECT_TRUE(popup->pop->IsClosed());
    EXPECT_EQ(world.GetTime().Scale(), 1.0f);
}

TEST_F(FeatureOfferTest, AViewWithoutTheOfferComponentStillGivesTimeBack) {
    // This view has no FeatureOfferPopup, so time has to be restored by the closing of the view
    // itself and not by the offer component.
    data.popupTemplate = "PlainOffer";
    auto* portal = Make<PlinkoFeature_Portal>(Spec("Portal", false));
    portal->unlockButton->Click();
    auto* view = world.FindFirst<KivExtras::PopupDisplay>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(world.GetTime().Scale(), 0.0f);
    view->ClosePopup();
    EXPECT_EQ(world.GetTime().Scale(), 1.0f);
}

}  // namespace
