/*
 * Drops real balls onto a block, a portal and a multiplier wall in the loaded game scene and
 * checks what each does to them. The fixture steps the world until the stage stands and looks the
 * three features up; the tests then place balls above one of them and step frame by frame until an
 * effect shows or a frame budget runs out. Balls come from a static catalog and are tracked in the
 * static ActiveBallList, so the process is reset before and after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"
#include "gameplay/features/PlinkoFeature_Breakable.h"
#include "gameplay/features/PlinkoFeature_MultiplierWall.h"
#include "gameplay/features/PlinkoFeature_Portal.h"
#include "gameplay/plinko/BallBase.h"
#include "gameplay/plinko/BallCatalog.h"
#include "gameplay/plinko/BallStatic.h"
#include "tests/game/GameProcess.h"
#include "tests/support/TempDataDir.h"

using namespace Project;
using engine::Vec3;

namespace {

// The first stage of the real game, whose board carries a block, a locked
// multiplier wall and a portal; real balls fall through the physics onto them.
class FeatureScenario : public ::testing::Test {
protected:
    void SetUp() override {
        gametest::ResetGameProcess();
        gametest::LoadGameScene(world);
        // The lookups below must wait for this step, since the features belong to the stage it
        // builds; a lookup before it would leave the pointers null.
        world.StepSeconds(1.2);  // the first stage is built
        block = world.FindFirst<PlinkoFeature_Breakable>();
        wall = world.FindFirst<PlinkoFeature_MultiplierWall>();
        portal = world.FindFirst<PlinkoFeature_Portal>();
    }
    void TearDown() override { gametest::ResetGameProcess(); }

    // Puts a level 0 ball into play. It is placed before it is activated, so it starts at the
    // wanted point and not wherever it was before.
    BallBase* Drop(Vec3 at) {
        BallBase* ball = BallStatic::BallCatalog->GetSpawnedBall(0);
        ball->Owner().GetTransform().SetPosition(at);
        ball->Owner().SetActive(true);
        if (ball->Rb()) ball->Rb()->SetSleepingAllowed(false);
        return ball;
    }
    static Vec3 At(const engine::Component* c) { return c->GetTransform().Position(); }
    void Step() { world.Step(1.0 / 60); }

    testsupport::TempDataDir dir;
    engine::World world;
    PlinkoFeature_Breakable* block = nullptr;
    PlinkoFeature_MultiplierWall* wall = nullptr;
    PlinkoFeature_Portal* portal = nullptr;
};

TEST_F(FeatureScenario, BallsBreakTheBlockWhoseDebrisIsGoneThreeSecondsLater) {
    ASSERT_NE(block, nullptr);
    engine::Ref<PlinkoFeature_Breakable> ref(block);
    // Collected before the block breaks, because the pieces have no parent afterwards. Refs are
    // used since they turn false once a piece is destroyed, which the last check reads.
    std::vector<engine::Ref<engine::SceneObject>> debris;
    for (const auto& piece : block->partParent->Children()) debris.emplace_back(piece.get());
    ASSERT_FALSE(debris.empty());
    const int64_t start = block->CurrentHealth;
    ASSERT_GT(start, 0);

    std::vector<int64_t> healths{start};
    for (int drop = 0; drop < 200 && !block->_isDeath; ++drop) {
        // The offset cycles through five columns: drop 0 lands at -0.04, drop 2 at 0, drop 4 at
        // 0.04, and drop 5 at -0.04 again.
        Drop(At(block) + Vec3(0.02f * static_cast<float>(drop % 5 - 2), 1.0f, 0));
        for (int f = 0; f < 30 && !block->_isDeath; ++f) {
            Step();
            // Sampled after every step, so two points lost within one step would appear as a gap
            // of 2 and fail the check below.
            if (block->CurrentHealth != healths.back()) healths.push_back(block->CurrentHealth);
        }
    }
    ASSERT_TRUE(block->_isDeath) << "health " << block->CurrentHealth;
    // One point per hit, down to 0; the reward is paid once.
    for (size_t i = 1; i < healths.size(); ++i) EXPECT_EQ(healths[i], healths[i - 1] - 1);
    EXPECT_EQ(healths.back(), 0);
    EXPECT_TRUE(block->_isRewardGiven);
    EXPECT_FALSE(block->Owner().ActiveSelf());

    // The pieces fall apart under physics, then are removed.
    std::vector<float> startY;
    for (auto& piece : debris) {
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->Parent(), nullptr);
        startY.push_back(piece->GetTransform().Position().y);
    }
    world.StepSeconds(1.0);
    for (size_t i = 0; i < debris.size(); ++i)
        EXPECT_LT(debris[i]->GetTransform().Position().y, startY[i] - 0.1f) << "piece " << i << " fell";
    // With the second already stepped this makes 3.05 s, just past the three seconds.
    world.StepSeconds(2.05);
    for (auto& piece : debris) EXPECT_FALSE(piece) << "debris left after 3 s";
}

TEST_F(FeatureScenario, ThePortalCarriesABallToItsExitAndARemovedBallLeavesNothing) {
    ASSERT_NE(portal, nullptr);
    ASSERT_TRUE(portal->IsUnlocked);
    const Vec3 exit = portal->exitPortal->GetTransform().Position();

    // Held by Ref because the ball can be destroyed during a step, hence the second test of it
    // inside the loop.
    engine::Ref<BallBase> ball(Drop(At(portal) + Vec3(0, 0.8f, 0)));
    float nearest = 1e9f;
    bool carried = false;
    for (int f = 0; f < 180 && ball && !carried; ++f) {
        Step();
        if (!ball) break;
        Vec3 p = ball->GetTransform().Position();
        // Depth is zeroed on both sides, so only the distance in the board's plane counts.
        nearest = std::min(nearest, Vec3::Distance({p.x, p.y, 0}, {exit.x, exit.y, 0}));
        // The body is kinematic while the portal carries it. As nearest is a running minimum, this
        // turns true on the first free frame after the ball has been within 0.05 of the exit.
        carried = nearest < 0.05f && !ball->Rb()->IsKinematic();
    }
    ASSERT_TRUE(ball) << "gone before it reached the exit";
    EXPECT_LT(nearest, 0.05f) << "never reached the exit";
    ASSERT_TRUE(carried) << "never let go at the exit";
    // Grown back, it falls on from the exit.
    EXPECT_EQ(ball->GetTransform().LocalScale(), Vec3(1, 1, 1));
    float exitY = ball->GetTransform().Position().y;
    world.StepSeconds(0.1);
    if (ball) {
        EXPECT_LT(ball->GetTransform().Position().y, exitY);
    }
    if (ball) ball->Dispose();
    world.StepSeconds(0.5);

    // Taken away while it shrinks into the entry.
    engine::Ref<BallBase> second(Drop(At(portal) + Vec3(0, 0.8f, 0)));
    // Stops at the first kinematic frame, so the Dispose below lands in the middle of the passage.
    for (int f = 0; f < 180 && second && !second->Rb()->IsKinematic(); ++f) Step();
    ASSERT_TRUE(second && second->Rb()->IsKinematic()) << "the second ball never entered";
    second->Dispose();
    world.StepSeconds(1.0);
    EXPECT_FALSE(second->Owner().ActiveInHierarchy());  // back in its pool
    EXPECT_TRUE(BallStatic::ActiveBallList.empty());
    // A portal still marked as hit, or an exit left at another scale, would show that the
    // interrupted passage was not wound up.
    EXPECT_FALSE(portal->isHit);
    EXPECT_FALSE(portal->isHit2);
    EXPECT_EQ(portal->exitPortal->GetTransform().LocalScale(), Vec3(1, 1, 1));
}

TEST_F(FeatureScenario, AnUnlockedWallTurnsEachBallIntoItsClones) {
    ASSERT_NE(wall, nullptr);
    ASSERT_FALSE(wall->IsUnlocked) << "the first stage's wall starts locked";
    engine::Ref<BallBase> locked(Drop(At(wall) + Vec3(0, 0.6f, 0)));
    world.StepSeconds(0.5);
    EXPECT_TRUE(locked) << "a locked wall lets the ball through";

    wall->Unlock();
    ASSERT_TRUE(wall->IsUnlocked);
    // Iterates over a copy, because disposing a ball takes it out of ActiveBallList.
    for (BallBase* b :
         std::vector<BallBase*>(BallStatic::ActiveBallList.begin(), BallStatic::ActiveBallList.end()))
        b->Dispose();
    world.Step(1.0 / 60);

    engine::Ref<BallBase> ball(Drop(At(wall) + Vec3(0, 0.6f, 0)));
    int clones = 0;
    for (int f = 0; f < 120 && clones == 0; ++f) {
        Step();
        // The loop ends on the first frame that shows a clone, so the count matches the multiplier
        // only if all clones appear in the same step.
        clones = static_cast<int>(std::count_if(BallStatic::ActiveBallList.begin(),
                                                BallStatic::ActiveBallList.end(),
                                                [](BallBase* b) { return b->IsClone; }));
    }
    EXPECT_EQ(clones, wall->multiplier);
    EXPECT_FALSE(ball->Owner().ActiveInHierarchy()) << "the ball is replaced by its clones";
    EXPECT_EQ(BallStatic::ActiveBallList.size(), static_cast<size_t>(wall->multiplier));
    // Clones pass later walls unchanged: a second pass makes no more.
    world.StepSeconds(1.0);
    for (BallBase* b : BallStatic::ActiveBallList) EXPECT_TRUE(b->IsClone);
}

}  // namespace
