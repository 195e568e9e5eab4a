/*
 * Checks how injected pointer and key events turn into the state a frame sees. Events are queued
 * by the Inject calls and take effect at the next step of the world, so each test injects, steps
 * one frame and then reads. Pressed and released flags last for one frame, while held lasts from
 * the press to the release.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

class InputPointerTest : public ::testing::Test {
protected:
    Input& input() { return world.Get<Input>(); }
    void Frame() { world.Step(1.0 / 60); }
    World world;
};

}  // namespace

TEST_F(InputPointerTest, PressHoldReleaseAreSeenForOneFrameEach) {
    input().InjectPointerDown({100, 200});
    Frame();
    EXPECT_TRUE(input().PointerDown());
    EXPECT_TRUE(input().PointerHeld());
    EXPECT_FALSE(input().PointerUp());
    EXPECT_EQ(input().PointerPosition(), Vec2(100, 200));
    EXPECT_EQ(input().PointerReferencePosition(), Vec2(200, 400));  // 540x960 is half the reference

    input().InjectPointerMove({110, 190});
    Frame();
    EXPECT_FALSE(input().PointerDown());
    EXPECT_TRUE(input().PointerHeld());
    // The delta is the move since the previous frame: 110 - 100 = 10 and 190 - 200 = -10.
    EXPECT_EQ(input().PointerDelta(), Vec2(10, -10));

    input().InjectPointerUp({120, 180});
    Frame();
    EXPECT_TRUE(input().PointerUp());
    EXPECT_FALSE(input().PointerHeld());
    EXPECT_EQ(input().PointerPosition(), Vec2(120, 180));
    // A frame without new events is what clears the released flag.
    Frame();
    EXPECT_FALSE(input().PointerUp());
}

TEST_F(InputPointerTest, AQuickTapWithinOneFrameIsBothPressedAndReleased) {
    input().InjectPointerDown({1, 1});
    input().InjectPointerUp({1, 1});
    Frame();
    EXPECT_TRUE(input().PointerDown());
    EXPECT_TRUE(input().PointerUp());
    // The tap is over by the end of the frame, so nothing is held, but both flags are set;
    // otherwise a tap shorter than a frame would be lost.
    EXPECT_FALSE(input().PointerHeld());
    EXPECT_EQ(input().FrameEvents().size(), 2u);
}

TEST_F(InputPointerTest, KeysAndBack) {
    input().InjectKey(Key::Escape, true);
    input().InjectKey(Key::A, true);
    Frame();
    // Escape counts as the back action, and so does Key::Back further down.
    EXPECT_TRUE(input().BackPressed());
    EXPECT_TRUE(input().KeyDown(Key::A));
    Frame();
    EXPECT_FALSE(input().BackPressed());
    EXPECT_TRUE(input().KeyHeld(Key::A));
    input().InjectKey(Key::A, false);
    Frame();
    EXPECT_TRUE(input().KeyUp(Key::A));
    EXPECT_FALSE(input().KeyHeld(Key::A));
    input().InjectKey(Key::Back, true);
    Frame();
    EXPECT_TRUE(input().BackPressed());
}

TEST_F(InputPointerTest, ReleaseAllLetsGoOfEverythingNextFrame) {
    input().InjectPointerDown({5, 5});
    input().InjectKey(Key::Space, true);
    Frame();
    input().ReleaseAll();
    // The releases appear in the frame after the call, with the same flags as real ones, so code
    // waiting for a release still gets it.
    Frame();
    EXPECT_TRUE(input().PointerUp());
    EXPECT_TRUE(input().KeyUp(Key::Space));
    EXPECT_FALSE(input().PointerHeld());
}
