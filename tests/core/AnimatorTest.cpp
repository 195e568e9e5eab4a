/*
 * Checks the position, rotation and scale animators by stepping a real engine world and comparing
 * the transform with values worked out by hand. Each test builds its animators through Make, which
 * sets their fields inside the construction block, then advances time with Seconds and reads the
 * result. The cases cover looping, reversing, yoyo, unscaled time, disabling and destruction.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/animators/AnimatePosition.h"
#include "core/animators/AnimateRotate.h"
#include "core/animators/AnimateScale.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"

using namespace KivCore;
using engine::Quat;
using engine::Vec3;

namespace {

// An eighth of a second is exact in binary, and each time passed to Seconds is a whole number of
// these frames (0.5 s is four), so no rounding builds up before a check.
constexpr double kFrame = 0.125;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class AnimatorTest : public ::testing::Test {
protected:
    // An object at (2, 3, 0) whose animator is set up before it wakes.
    template <class T, class Setup>
    T* Make(Setup setup) {
        world.BeginConstruction();
        engine::SceneObject* o = world.CreateObject("animated");
        o->GetTransform().SetPosition({2, 3, 0});
        T* animator = o->AddComponent<T>();
        setup(*animator);
        world.EndConstruction();
        return animator;
    }
    void Seconds(double s) { world.StepSeconds(s, kFrame); }
    // The size of the turn away from no rotation, without its direction: a turn of 300 degrees
    // reads as 60.
    float AngleZ(const engine::Component& c) const {
        return Quat::Angle(Quat::Identity(), c.GetTransform().LocalRotation());
    }

    engine::World world;
};

}  // namespace

TEST_F(AnimatorTest, PositionMovesThroughOffsetsFromItsStartAndRepeats) {
    auto* a = Make<AnimatePosition>([](AnimatePosition& p) {
        // Two offsets share the 2 seconds, one each. Both count from the start (2, 3, 0), so the
        // zero offset is the way back.
        p.moveVectors = {{0, 1, 0}, {0, 0, 0}};
        p.duration = 2;
    });
    engine::Transform& t = a->GetTransform();
    Seconds(0.5);
    ExpectNear(t.Position(), {2, 3.5f, 0});
    Seconds(0.5);
    ExpectNear(t.Position(), {2, 4, 0});  // up for 1 s
    Seconds(1);
    ExpectNear(t.Position(), {2, 3, 0});  // back for 1 s
    Seconds(0.5);
    ExpectNear(t.Position(), {2, 3.5f, 0});  // and again
}

TEST_F(AnimatorTest, PositionWithReverseAddsAStepBackAndRestartsFromItsFirstPlace) {
    auto* a = Make<AnimatePosition>([](AnimatePosition& p) {
        p.moveVectors = {{1, 0, 0}, {1, 1, 0}};
        p.duration = 1;
        p.reverse = true;
    });
    engine::Transform& t = a->GetTransform();
    Seconds(1);
    // Each offset is added to the start, not to the one before: (2, 3) + (1, 1) gives (3, 4),
    // where summing both would give (4, 4).
    ExpectNear(t.Position(), {3, 4, 0});
    Seconds(0.5);
    // Two offsets in 1 s make steps of 0.5 s; the reverse step adds another, so the loop ends at
    // 1.5 s.
    ExpectNear(t.Position(), {2, 3, 0});  // a loop lasts duration + one step

    // Re-enabled somewhere else, it moves relative to where it was made.
    a->SetEnabled(false);
    t.SetPosition({10, 10, 0});
    a->SetEnabled(true);
    Seconds(0.5);
    // One step after the restart it stands at the first start plus the first offset, (2, 3) + (1,
    // 0), not at (11, 10).
    ExpectNear(t.Position(), {3, 3, 0});
    ExpectNear(a->InitialPosition(), {2, 3, 0});
}

TEST_F(AnimatorTest, PositionWithoutOffsetsStaysPut) {
    auto* a = Make<AnimatePosition>([](AnimatePosition&) {});
    Seconds(2);
    ExpectNear(a->GetTransform().Position(), {2, 3, 0});
}

TEST_F(AnimatorTest, RotateTurnsItsAngleEverySecondWhateverTheDuration) {
    auto* a = Make<AnimateRotate>([](AnimateRotate& r) {
        r.rotateVector = {0, 0, 1};
        r.angle = 120;
        // A duration unlike one second shows that it does not set the speed: half a second still
        // turns 60 of the 120 degrees.
        r.duration = 5;
    });
    Seconds(0.5);
    EXPECT_NEAR(AngleZ(*a), 60, 0.2f);
    Seconds(0.5);
    EXPECT_NEAR(AngleZ(*a), 120, 0.2f);
    Seconds(1.5);  // 300 degrees in all: -60 from the start
    EXPECT_NEAR(AngleZ(*a), 60, 0.2f);
    // AngleZ cannot tell 300 degrees from 60, so the Euler angle settles the direction.
    EXPECT_NEAR(a->GetTransform().LocalEulerAngles().z, 300, 0.2f);
}

TEST_F(AnimatorTest, RotateWithoutAnAxisLeavesTheRotationUnit) {
    auto* a = Make<AnimateRotate>([](AnimateRotate&) {});
    Seconds(1.5);
    EXPECT_EQ(a->GetTransform().LocalRotation(), Quat::Identity());
}

TEST_F(AnimatorTest, ScalePulsesAndDisablingHalfWayReturnsToOneAtOnce) {
    auto* a = Make<AnimateScale>([](AnimateScale& s) {
        s.targetScale = 2;
        s.duration = 1;
    });
    engine::Transform& t = a->GetTransform();
    Seconds(0.25);
    // The 1 s duration covers the way up and back, 0.5 s each. At 0.25 s the scale is half-way
    // from 1 to 2; at 0.625 s it has come a quarter of the way back, to 1.75.
    ExpectNear(t.LocalScale(), {1.5f, 1.5f, 1.5f});
    Seconds(0.25);
    ExpectNear(t.LocalScale(), {2, 2, 2});
    Seconds(0.125);
    ExpectNear(t.LocalScale(), {1.75f, 1.75f, 1.75f});
    a->SetEnabled(false);
    // Checked with no frame in between, so the reset must happen in the disabling itself; the
    // later check shows that nothing goes on pulsing.
    ExpectNear(t.LocalScale(), {1, 1, 1});
    Seconds(0.5);
    ExpectNear(t.LocalScale(), {1, 1, 1});
}

TEST_F(AnimatorTest, WithoutLoopEachAnimatorPlaysOnceAndStops) {
    auto* move = Make<AnimatePosition>([](AnimatePosition& p) {
        p.moveVectors = {{0, 2, 0}};
        p.loop = false;
    });
    auto* turn = Make<AnimateRotate>([](AnimateRotate& r) {
        r.rotateVector = {0, 0, 1};
        r.angle = 90;
        r.loop = false;
    });
    auto* pulse = Make<AnimateScale>([](AnimateScale& s) {
        s.targetScale = 3;
        s.loop = false;
    });
    Seconds(0.5);
    // A finished pulse is back at 1, the same as one that never ran, so it has to be caught on its
    // way.
    EXPECT_GT(pulse->GetTransform().LocalScale().x, 1.5f);
    Seconds(2);
    ExpectNear(move->GetTransform().Position(), {2, 5, 0});
    EXPECT_NEAR(AngleZ(*turn), 90, 0.2f);
    ExpectNear(pulse->GetTransform().LocalScale(), {1, 1, 1});
    EXPECT_FALSE(move->Seq.IsActive());
    EXPECT_FALSE(turn->Seq.IsActive());
    EXPECT_FALSE(pulse->Seq.IsActive());
}

TEST_F(AnimatorTest, YoyoAndTimeModes) {
    auto* a = Make<AnimatePosition>([](AnimatePosition& p) {
        p.moveVectors = {{4, 0, 0}};
        p.loopType = engine::LoopType::Yoyo;
        p.updateType = AnimateUpdateType::Unscaled;
    });
    auto* scaled = Make<AnimatePosition>([](AnimatePosition& p) { p.moveVectors = {{4, 0, 0}}; });
    // Scaled time stands still from here on, so only the Unscaled animator can move: out to x = 6
    // in the first second, then back to 4 by 1.5 s.
    world.GetTime().SetScale(0);
    Seconds(1.5);
    ExpectNear(a->GetTransform().Position(), {4, 3, 0});       // out, then half-way back
    ExpectNear(scaled->GetTransform().Position(), {2, 3, 0});  // paused with the game
}

TEST_F(AnimatorTest, DestroyingTheObjectKillsItsSequence) {
    auto* a = Make<AnimateScale>([](AnimateScale&) {});
    // The handle is copied because the animator goes away with its object, and the sequence is
    // still queried afterwards.
    engine::Sequence seq = a->Seq;
    world.StepFrames(1, kFrame);
    // Without this the test could pass on a sequence that had never started.
    ASSERT_TRUE(seq.IsActive());
    world.Destroy(&a->Owner());
    world.StepFrames(1, kFrame);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(world.Get<engine::TweenSystem>().ActiveSequences(), 0);
}
