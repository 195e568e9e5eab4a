/*
 * Checks the orthographic camera's arithmetic between world units, viewport fractions and screen
 * pixels, without opening a window. The fixture places one camera off the origin, so a conversion
 * that forgot the camera's position would fail. Further tests cover the choice of main camera and
 * how picture size changes the view and the interface scale.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

class RenderCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneObject* o = world.CreateObject("camera");
        o->GetTransform().SetPosition({1, -2, -10});
        camera = o->AddComponent<Camera>();
        camera->orthographicSize = 8;  // 16 units high on 960 pixels: 60 px a unit
    }
    World world;
    // Borrowed from the world, which owns the component.
    Camera* camera = nullptr;
};

}  // namespace

TEST_F(RenderCameraTest, ConversionsRoundTripAndPutTheCameraAtTheCentre) {
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 60);
    // Width follows from the picture's shape: 540 / 60 = 9 units.
    EXPECT_EQ(camera->ViewSize(), Vec2(9, 16));
    EXPECT_EQ(camera->WorldToScreen({1, -2, 0}), Vec3(270, 480, 10));
    // One unit right and two up from the camera: 270 + 60 = 330 and 480 + 120 = 600, so screen y
    // grows upwards. The third value is the distance from the camera, 0 - (-10) = 10.
    EXPECT_EQ(camera->WorldToScreen({2, 0, 0}), Vec3(330, 600, 10));
    const Vec3 points[] = {{0, 0, 0}, {4.5f, 8, 0}, {-3.25f, 1.5f, 2}, {100, -50, -3}};
    for (Vec3 p : points) {
        Vec3 back = camera->ScreenToWorld(camera->WorldToScreen(p));
        EXPECT_NEAR(back.x, p.x, 1e-4f);
        EXPECT_NEAR(back.y, p.y, 1e-4f);
        EXPECT_NEAR(back.z, p.z, 1e-4f);
        Vec3 viaViewport = camera->ViewportToWorld(camera->WorldToViewport(p));
        EXPECT_NEAR(viaViewport.x, p.x, 1e-4f);
        EXPECT_NEAR(viaViewport.y, p.y, 1e-4f);
    }
    EXPECT_EQ(camera->ScreenToWorldOnPlane({270, 480}, 3), Vec3(1, -2, 3));
}

TEST_F(RenderCameraTest, OnScreenExcludesTheEdges) {
    struct Case {
        Vec3 world;
        bool onScreen;
    };
    // The view spans x from 1 - 4.5 = -3.5 to 5.5 and y from -2 - 8 = -10 to 6.
    const Case cases[] = {
        {{1, -2, 0}, true},         // centre
        {{-3.5f, -2, 0}, false},    // left edge: viewport x = 0
        {{1, -10, 0}, false},       // bottom edge
        {{5.49f, 5.99f, 0}, true},  // just inside the top-right corner
        {{1, -2, -50}, true},       // depth is not tested
    };
    for (const Case& c : cases)
        EXPECT_EQ(camera->IsPositionOnScreen(c.world), c.onScreen) << c.world.x << "," << c.world.y;
}

TEST_F(RenderCameraTest, MainPrefersTheMarkedCameraAndSkipsDisabledOnes) {
    SceneObject* other = world.CreateObject("other");
    Camera* second = other->AddComponent<Camera>();
    camera->isMain = false;
    EXPECT_EQ(Camera::Main(world), second);
    // With the marked camera disabled, the unmarked one serves as a substitute. An inactive owner
    // rules a camera out just as a disabled component does.
    second->SetEnabled(false);
    EXPECT_EQ(Camera::Main(world), camera);
    camera->Owner().SetActive(false);
    EXPECT_EQ(Camera::Main(world), nullptr);
}

TEST_F(RenderCameraTest, FollowsThePictureSizeOfAHeadlessDisplay) {
    world.Get<Display>().SetPictureSize(1080, 1920);
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 120);
    EXPECT_FLOAT_EQ(world.Get<Display>().UiScale(), 1);
}

// A picture taller than 9:16 (a tall phone) keeps the reference's whole width,
// both for the world view and for the interface; other shapes are unchanged.
TEST_F(RenderCameraTest, ATallPictureKeepsTheWidthOfTheViewAndOfTheInterface) {
    camera->minimumViewWidth = 9;
    struct Case {
        int width, height;
        Vec2 view;      // world units
        float uiScale;  // from 1080x1920
    };
    // At 1080x2400 the width decides: 1080 / 9 = 120 pixels a unit, so the height shows 2400 / 120
    // = 20. At 1080x1620 the height decides: 1620 / 16 = 101.25, giving 10.6667 units across.
    // There the interface scale is the geometric mean of both ratios, sqrt(1 * 0.84375) = 0.91856.
    for (Case c : {Case{540, 960, {9, 16}, 0.5f}, Case{1080, 2400, {9, 20}, 1.0f},
                   Case{1080, 1620, {10.6667f, 16}, 0.91856f}, Case{1200, 1600, {12, 16}, 0.96225f}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        world.Get<Display>().SetPictureSize(c.width, c.height);
        EXPECT_NEAR(camera->ViewSize().x, c.view.x, 1e-3f);
        EXPECT_NEAR(camera->ViewSize().y, c.view.y, 1e-3f);
        EXPECT_NEAR(world.Get<Display>().UiScale(), c.uiScale, 1e-4f);
    }
}
