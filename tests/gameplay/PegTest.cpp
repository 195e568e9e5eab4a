/*
 * Checks how a peg orders itself within a sequence, how it rises and sinks, and how it reacts to a
 * ball. Most contacts are handed straight to the peg's collision handler, which makes direction
 * and timing exact; the last test lets a ball really fall onto the peg. The world is stepped by
 * hand, so each expectation depends on how much simulated time has gone by.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/Collision.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/tween/TweenSystem.h"
#include "gameplay/plinko/PoleController.h"
#include "tests/gameplay/BallBoardFixture.h"

using namespace Project;
using boardtest::BoardFixture;

namespace {

class PegTest : public BoardFixture {
protected:
    PoleController* MakePeg(engine::Vec3 at) {
        engine::SceneObject* o = BoardPieces::MakePeg(world, nullptr);
        o->GetTransform().SetPosition(at);
        return o->GetComponent<PoleController>();
    }
    // Calls the handler directly, so a test can repeat a contact at a chosen moment without
    // waiting for the physics to produce one.
    static void Touch(PoleController& peg, BallBase& ball) {
        engine::Collision c;
        c.collider = ball.col.Get();
        c.body = ball.Rb();
        peg.OnCollisionEntered(c);
    }
    // Steps through a jolt and returns the first offset it showed along x and
    // the furthest it went.
    std::pair<float, float> WatchJolt(PoleController& peg) {
        float first = 0, furthest = 0;
        // Fine frames: the jolt swings ten times in its tenth of a second.
        for (int i = 0; i < 50; ++i) {
            world.Step(0.002);
            float x = PunchOffset(peg).x;
            if (first == 0) first = x;
            furthest = std::max(furthest, std::fabs(x));
            EXPECT_NEAR(PunchOffset(peg).y, 0, 1e-5f);
        }
        return {first, furthest};
    }
    engine::Vec3 PunchOffset(PoleController& peg) { return peg.punchRoot->GetTransform().LocalPosition(); }
    engine::Vec3 MoveOffset(PoleController& peg) { return peg.movePos->GetTransform().LocalPosition(); }
};

}  // namespace

// Halves go to the even neighbour: 1.5 + 1 = 2.5 gives 2, while 2.5 + 1 = 3.5 gives 4. The disable
// key is x - y + z: in the last case 0.4 - 3.2 + 0.5 = -2.3 gives -2, whereas without z it would
// be -3.
TEST_F(PegTest, OrderKeysRoundTheWorldPositionSumHalfToEven) {
    struct Case {
        engine::Vec3 at;
        int enable, disable;
    };
    const Case cases[] = {
        {{1.5f, 1, 0}, 2, 0}, {{2.5f, 1, 0}, 4, 2}, {{-0.5f, 0, 0}, 0, 0}, {{0.4f, 3.2f, 0.5f}, 4, -2}};
    for (const Case& c : cases) {
        PoleController* peg = MakePeg(c.at);
        EXPECT_EQ(peg->GetEnableOrder(), c.enable) << c.at.x << "," << c.at.y;
        EXPECT_EQ(peg->GetDisableOrder(), c.disable) << c.at.x << "," << c.at.y;
    }
}

// The durations fit 0.2 / (n + 1): 0.2, 0.1 and 0.04 for 0, 1 and 4. Both moves are sampled
// clearly before and after their end, the rise at 0.06 s and 0.14 s of 0.1 s, the sink at 0.16 s
// and 0.24 s of 0.2 s.
TEST_F(PegTest, RisesFromBelowInAShareOfTheSequenceTimeAndSinksBack) {
    EXPECT_FLOAT_EQ(PoleController::MoveDuration(0), 0.2f);
    EXPECT_FLOAT_EQ(PoleController::MoveDuration(1), 0.1f);
    EXPECT_FLOAT_EQ(PoleController::MoveDuration(4), 0.04f);

    PoleController* peg = MakePeg({0, 0, 0});
    const engine::Vec3 bottom = peg->bottomPos->GetTransform().LocalPosition();
    peg->DisabledInstant();
    EXPECT_EQ(MoveOffset(*peg), bottom);

    auto& routines = world.Get<engine::RoutineSystem>();
    engine::RoutineHandle rise = routines.Start(peg->EnablePlinkoItem(1));  // 0.1 s
    world.StepFrames(3, 0.02);
    EXPECT_TRUE(rise.IsRunning());
    EXPECT_NE(MoveOffset(*peg), bottom);
    world.StepFrames(4, 0.02);
    EXPECT_FALSE(rise.IsRunning());
    EXPECT_EQ(MoveOffset(*peg), engine::Vec3::Zero());

    engine::RoutineHandle sink = routines.Start(peg->DisablePlinkoItem(0));  // 0.2 s
    world.StepFrames(8, 0.02);
    EXPECT_TRUE(sink.IsRunning());
    world.StepFrames(4, 0.02);
    EXPECT_FALSE(sink.IsRunning());
    EXPECT_EQ(MoveOffset(*peg), bottom);
}

TEST_F(PegTest, ContactFlashesWhiteAndJoltsTowardTheBallOncePerWindow) {
    PoleController* peg = MakePeg({0, 0, 0});
    world.Step(1.0 / 60);  // the peg takes its renderer on its first frame
    ASSERT_TRUE(peg->CachedMat);
    const engine::Color rest = peg->normalColor;
    BallBase* right = Drop(0, {1, 0});
    BallBase* left = Drop(0, {-1, 0});
    // Kinematic balls stay where they were put, so each keeps its side of the peg until it is
    // used.
    right->Rb()->SetKinematic(true);
    left->Rb()->SetKinematic(true);

    Touch(*peg, *right);
    EXPECT_TRUE(peg->IsHit);
    auto& tweens = world.Get<engine::TweenSystem>();
    // An unchanged number of tweens after the second contact shows that it started nothing new.
    int running = tweens.ActiveTweens();
    Touch(*peg, *left);  // inside the window: neither flash nor jolt
    EXPECT_EQ(tweens.ActiveTweens(), running);

    auto [first, furthest] = WatchJolt(*peg);
    EXPECT_GT(first, 0);  // toward the ball on the right
    EXPECT_GT(furthest, 0.05f);
    EXPECT_LE(furthest, PoleController::kJoltStrength + 1e-4f);
    EXPECT_GT(peg->CachedMat->GetColor().r, rest.r);  // on its way to white
    world.StepSeconds(0.05);
    EXPECT_FALSE(peg->IsHit);
    EXPECT_EQ(PunchOffset(*peg), engine::Vec3::Zero());
    world.StepSeconds(0.3);
    EXPECT_EQ(peg->CachedMat->GetColor(), rest);

    Touch(*peg, *left);  // after the window a new contact counts again
    EXPECT_TRUE(peg->IsHit);
    EXPECT_LT(WatchJolt(*peg).first, 0);
}

TEST_F(PegTest, BallAtThePegCentreFlashesWithoutAJolt) {
    PoleController* peg = MakePeg({2, 1, 0});
    BallBase* ball = Drop(0, {2, 1});
    ball->Rb()->SetKinematic(true);
    Touch(*peg, *ball);
    EXPECT_TRUE(peg->IsHit);
    world.StepSeconds(0.05);
    EXPECT_EQ(PunchOffset(*peg), engine::Vec3::Zero());
}

TEST_F(PegTest, FallingBallIsDeflectedAndFlashesThePegEvenInItsHitDelay) {
    PoleController* peg = MakePeg({0, 0, 0});
    BallBase* ball = Drop(0, {0.05f, 0.8f});
    // The loop lasts at most one second, so the delay of 5 is still running at the contact: the
    // peg reacts although the ball itself may not hit yet.
    ball->DelayHit(5);
    bool flashed = false;
    for (int i = 0; i < 60 && !flashed; ++i) {
        world.Step(1.0 / 60);
        // Read after each frame because the flag soon drops again and would be missed by a single
        // look at the end.
        flashed = peg->IsHit;
    }
    EXPECT_TRUE(flashed);
    EXPECT_FALSE(ball->CanHit);
    world.StepSeconds(0.5);
    // Off the peg's top and away to the side it was dropped on.
    EXPECT_GT(ball->GetTransform().Position().x, 0.2f);
}
