/*
 * Checks the camera helpers in a headless world: the cached main camera, pointer and screen
 * conversions, billboards, world canvases and the opening of links. The fixture places one camera
 * at a known spot, so expected positions can be worked out by hand from pixels and units.
 * CameraStatic, UpdateManager and the link opener keep static state, which is reset around the
 * tests that use the fixture. The link table needs no world and runs without the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/camera/CameraStatic.h"
#include "core/camera/LookToCamera.h"
#include "core/camera/OpenURL.h"
#include "core/camera/WorldCameraSetter.h"
#include "core/update/UpdateManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/UiCanvas.h"
#include "tests/support/LogRecorder.h"

using namespace KivCore;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;

namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

void ExpectSameRotation(Quat a, Quat b) {
    EXPECT_NEAR(Quat::Angle(a, b), 0, 0.2f);  // float acos near 1 is this coarse
}

// Headless picture 540x960; orthographic size 5 gives 96 pixels a unit, the
// camera sits at (1, 2, -10) so the picture's centre (270, 480) is (1, 2).
class CameraStaticTest : public ::testing::Test {
protected:
    // The reset comes before the camera is made, so a main camera cached in an earlier test's
    // world cannot be returned in this one.
    void SetUp() override {
        CameraStatic::ResetProcessStateForTests();
        UpdateManager::ResetProcessStateForTests();
        camera = MakeCamera("camera", {1, 2, -10});
    }
    void TearDown() override {
        CameraStatic::ResetProcessStateForTests();
        UpdateManager::ResetProcessStateForTests();
        // The opener is static and may hold a lambda that refers to a test's local variables, so
        // it must not outlive that test.
        OpenURL::UrlOpener = nullptr;
    }
    engine::Camera* MakeCamera(const char* name, Vec3 at) {
        engine::SceneObject* o = world.CreateObject(name);
        o->GetTransform().SetPosition(at);
        return o->AddComponent<engine::Camera>();
    }
    // Takes pixels counted from the bottom left, and steps one frame after injecting the move so
    // that the input is up to date when a test reads the pointer.
    void PointAt(Vec2 pixels) {
        world.Get<engine::Input>().InjectPointerMove(pixels);
        world.Step(1.0 / 60);
    }

    engine::World world;
    engine::Camera* camera = nullptr;
};

}  // namespace

TEST_F(CameraStaticTest, MainCameraIsCachedUntilDestroyed) {
    EXPECT_EQ(CameraStatic::MainCamera(), camera);
    engine::Camera* later = MakeCamera("later", {0, 0, -10});
    EXPECT_EQ(CameraStatic::MainCamera(), camera);  // cached, even though another exists
    // There is no flush yet, so the object still exists in memory; the cache has to notice the
    // pending destruction, not just a dead pointer.
    world.Destroy(&camera->Owner());
    EXPECT_EQ(CameraStatic::MainCamera(), later);  // a camera being destroyed is no longer used
    world.Destroy(&later->Owner());
    world.FlushDestroyed();
    EXPECT_EQ(CameraStatic::MainCamera(), nullptr);
}

TEST_F(CameraStaticTest, PointerConversionsGoThroughTheMainCamera) {
    PointAt({270 + 96, 480 - 48});  // one unit right, half a unit down of the centre
    // 96 pixels to the right add one unit to x = 1, and 48 down take half a unit from y = 2.
    // Without a given depth the point lies on the near clip plane.
    ExpectNear(CameraStatic::GetMouseWorldPosition(), {2, 1.5f, -10 + camera->nearClip});
    // The argument is a distance in front of the camera, not a world z: 10 ahead of z = -10 gives
    // 0.
    ExpectNear(CameraStatic::GetMouseWorldPositionWithZ(10), {2, 1.5f, 0});
    Ray ray = CameraStatic::GetMouseRay();
    // The ray starts on the near clip plane, 0.3 in front of the camera, so 9.7 more along it
    // reaches the board at z = 0.
    ExpectNear(ray.origin, {2, 1.5f, -9.7f});
    ExpectNear(ray.direction, {0, 0, 1});
    ExpectNear(ray.GetPoint(9.7f), {2, 1.5f, 0});
    // The way back: the same pixels as the pointer, 270 + 96 and 480 - 48, with the distance from
    // the camera as z.
    ExpectNear(CameraStatic::GetUIPos({2, 1.5f, 0}), {366, 432, 10});
}

TEST_F(CameraStaticTest, OnScreenExcludesTheEdges) {
    // The view is 5.625 x 10 units around (1, 2).
    struct Case {
        Vec3 position;
        bool onScreen;
    };
    // Half the width is 540 / 96 / 2 = 2.8125. The edge coordinates are exact in binary, so these
    // cases test the border itself and not a point just beside it.
    const Case cases[] = {
        {{1, 2, 0}, true},             // centre
        {{1 - 2.8125f, 2, 0}, false},  // left edge: viewport x = 0
        {{1, 2 - 5, 0}, false},        // bottom edge: viewport y = 0
        {{1, 2 + 5, 0}, false},        // top edge
        {{1, 2, 500}, true},           // depth is not tested
    };
    for (const Case& c : cases)
        EXPECT_EQ(CameraStatic::IsPositionOnScreen(c.position), c.onScreen)
            << c.position.x << "," << c.position.y;
}

TEST_F(CameraStaticTest, WithoutACameraConversionsAnswerZeroInsteadOfFailing) {
    world.Destroy(&camera->Owner());
    world.FlushDestroyed();
    EXPECT_EQ(CameraStatic::MainCamera(), nullptr);
    EXPECT_EQ(CameraStatic::GetMouseWorldPosition(), Vec3{});
    EXPECT_EQ(CameraStatic::GetUIPos({1, 1, 1}), Vec3{});
    // This point is the centre of the view and on screen while the camera lives, so the answer is
    // false only because there is no camera.
    EXPECT_FALSE(CameraStatic::IsPositionOnScreen({1, 2, 0}));
    EXPECT_EQ(CameraStatic::GetMouseRay().origin, Vec3{});
}

TEST_F(CameraStaticTest, LookToCameraFollowsTheCameraAndSpinsOnlyWhenAsked) {
    world.CreateObject("updates")->AddComponent<UpdateManager>();
    camera->GetTransform().SetRotation(Quat::Euler(0, 0, 30));
    engine::SceneObject* board = world.CreateObject("billboard");
    board->GetTransform().SetRotation(Quat::Euler(10, 20, 0));
    auto* look = board->AddComponent<LookToCamera>();
    // Spinning has not been asked for, so the step replaces the board's own tilt with the camera's
    // orientation.
    world.Step(0.5);
    ExpectSameRotation(board->GetTransform().Rotation(), Quat::Euler(0, 0, 30));

    // The spin builds up frame by frame on top of the camera's orientation.
    look->rotateAround = true;
    look->rotateSpeed = 40;
    look->rotateAxis = {0, 0, 1};
    // Two steps of 0.25 s at 40 degrees a second turn 10 degrees each. Starting afresh from the
    // camera every frame would end at 40 degrees instead of 50, which a single step could not tell
    // apart.
    world.Step(0.25);
    world.Step(0.25);
    ExpectSameRotation(board->GetTransform().Rotation(), Quat::Euler(0, 0, 30 + 20));

    // Disabled, it is no longer turned.
    look->SetEnabled(false);
    board->GetTransform().SetRotation(Quat::Identity());
    world.Step(0.25);
    ExpectSameRotation(board->GetTransform().Rotation(), Quat::Identity());
}

TEST_F(CameraStaticTest, WorldCameraSetterGivesItsCanvasTheCameraItsPointerGoesThrough) {
    engine::SceneObject* o = world.CreateObject("label");
    // Kept inactive while it is put together, so that the setter already has its canvas when
    // activation makes it look for the camera.
    o->SetActive(false);
    auto* canvas = o->AddComponent<engine::UiCanvas>();
    canvas->mode = engine::UiCanvas::Mode::World;
    o->AddComponent<WorldCameraSetter>()->canvas = canvas;
    o->SetActive(true);
    ASSERT_EQ(canvas->worldCamera.Get(), camera);
    Vec2 corner{0, 0};
    EXPECT_EQ(canvas->CanvasToScreen(corner), camera->WorldToScreen(canvas->CanvasToWorld(corner)).XY());

    // The conversions go through the canvas's camera, not whichever is main.
    engine::Camera* other = MakeCamera("other", {4, 0, -10});
    canvas->worldCamera = other;
    EXPECT_EQ(canvas->CanvasToScreen(corner), other->WorldToScreen(canvas->CanvasToWorld(corner)).XY());
    EXPECT_NE(canvas->CanvasToScreen(corner), camera->WorldToScreen(canvas->CanvasToWorld(corner)).XY());
}

TEST(OpenUrlTest, OnlyPlainWebLinksAreOpenable) {
    struct Case {
        const char* url;
        bool openable;
    };
    for (Case c : {Case{"https://www.example.com/privacy-policy", true}, Case{"http://example.com", true},
                   Case{"HTTPS://Example.com/p?a=1&b=2", true}, Case{"", false}, Case{"https://", false},
                   Case{"https:///etc/passwd", false}, Case{"file:///etc/passwd", false},
                   Case{"javascript:alert(1)", false}, Case{"--help", false}, Case{"www.example.com", false},
                   Case{"https://example.com/a b", false}, Case{"https://example.com/\n--x", false},
                   Case{"mailto:team@example.org", false}, Case{"ftp://example.com", false},
                   Case{"httpsx://example.com", false}}) {
        EXPECT_EQ(OpenURL::IsOpenableLink(c.url), c.openable) << c.url;
    }
}

TEST_F(CameraStaticTest, OpenUrlHandsOnlyTrimmedWebLinksToTheOpener) {
    std::vector<std::string> opened;
    OpenURL::UrlOpener = [&](const std::string& url) { opened.push_back(url); };
    auto* link = world.CreateObject("link")->AddComponent<OpenURL>();
    // Blanks at the ends are trimmed before the link is judged, and the opener receives the
    // trimmed text; blanks inside a link still get it refused.
    link->defaultURL = " https://example.org/privacy\n";
    testsupport::LogRecorder log;
    EXPECT_TRUE(link->OpenDefault());
    EXPECT_FALSE(link->Open("file:///etc/passwd"));
    EXPECT_FALSE(link->Open(""));
    EXPECT_FALSE(link->Open("--help"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/privacy"}));
    EXPECT_TRUE(log.Contains("OpenURL: refused link 'file:///etc/passwd'"));
    EXPECT_TRUE(log.Contains("OpenURL: refused link '--help'"));

    // Headless worlds never start a browser.
    OpenURL::UrlOpener = nullptr;
    // True means that the link was accepted, not that a browser was started; the log line tells
    // the difference.
    EXPECT_TRUE(link->Open("https://example.org"));
    EXPECT_TRUE(log.Contains("OpenURL: headless, not opening https://example.org"));
}
