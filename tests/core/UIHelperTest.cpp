#include <gtest/gtest.h>

#include <cmath>

#include "core/camera/UIHelper.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

using namespace KivCore;
using engine::Rect;
using engine::Vec2;

namespace {

// Headless picture 540x960: a screen canvas maps its 1080x1920 units to half
// as many pixels, so world corners of its rects are picture pixels.
class UIHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvasObject = world.CreateObject("canvas");
        canvasObject->AddComponent<engine::UiCanvas>();
    }
    // A rect whose bottom-left sits at `at` (canvas units) with `size`.
    engine::UiRect* Element(Vec2 at, Vec2 size, bool image = true) {
        engine::SceneObject* o = world.CreateObject("element", canvasObject);
        auto* r = o->AddComponent<engine::UiRect>();
        r->Place({0, 0}, size, at);
        r->pivot = {0, 0};
        if (image) o->AddComponent<engine::UiImage>();
        return r;
    }
    void PointAt(Vec2 pixels) {
        world.Get<engine::Input>().InjectPointerMove(pixels);
        world.Step(1.0 / 60);
    }

    engine::World world;
    engine::SceneObject* canvasObject = nullptr;
};

void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

}  // namespace

TEST(UIHelperMathTest, IntersectionOverlapAndShareOfRectangles) {
    struct Case {
        Rect a, b;
        Rect intersection;
        bool overlapping;
        float share;  // of a
    };
    const Case cases[] = {
        {{0, 0, 4, 4}, {2, 2, 4, 4}, {2, 2, 2, 2}, true, 0.25f},
        {{0, 0, 4, 4}, {1, 1, 2, 1}, {1, 1, 2, 1}, true, 2.0f / 16},  // inside the first
        {{0, 0, 4, 4}, {0, 0, 4, 4}, {0, 0, 4, 4}, true, 1},          // the same twice
        {{0, 0, 4, 4}, {4, 1, 2, 2}, {4, 1, 0, 2}, false, 0},         // sharing an edge
        {{0, 0, 4, 4}, {4, 4, 1, 1}, {4, 4, 0, 0}, false, 0},         // sharing a corner
        {{0, 0, 4, 4}, {5, 0, 1, 1}, {0, 0, 0, 0}, false, 0},         // apart
        {{0, 0, 0, 4}, {-1, -1, 3, 6}, {0, 0, 0, 4}, true, 0},        // no area: share 0, not NaN
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.b.x << "," << c.b.y << " " << c.b.width << "x" << c.b.height);
        ExpectRect(UIHelper::GetIntersection(c.a, c.b), c.intersection);
        EXPECT_EQ(UIHelper::IsOverlapping(c.a, c.b), c.overlapping);
        EXPECT_FLOAT_EQ(UIHelper::GetOverlapPercentage(c.a, c.b), c.share);
    }
}

TEST(UIHelperMathTest, RotatePointTurnsCounterClockwise) {
    Vec2 p = UIHelper::RotatePoint({1, 0}, 90);
    EXPECT_NEAR(p.x, 0, 1e-6f);
    EXPECT_NEAR(p.y, 1, 1e-6f);
    p = UIHelper::RotatePoint({2, 1}, -180);
    EXPECT_NEAR(p.x, -2, 1e-5f);
    EXPECT_NEAR(p.y, -1, 1e-5f);
}

TEST_F(UIHelperTest, WorldRectsOfInterfaceRectanglesAreInPixels) {
    engine::UiRect* a = Element({100, 200}, {400, 200});
    engine::UiRect* b = Element({300, 300}, {400, 400});
    engine::UiRect* c = Element({500, 200}, {100, 100});  // touches a's right edge
    ExpectRect(UIHelper::GetWorldRect(*a), {50, 100, 200, 100});
    EXPECT_TRUE(UIHelper::IsOverlapping(*a, *b));
    EXPECT_FALSE(UIHelper::IsOverlapping(*a, *c));
    // b covers a from x 300..500 and y 300..400 in canvas units: a quarter of a.
    EXPECT_FLOAT_EQ(UIHelper::GetOverlapPercentage(*a, *b), 0.25f);

    Vec2 turned = UIHelper::RotateWidthHeight(*a, 90);
    EXPECT_NEAR(turned.x, 200, 1e-3f);
    EXPECT_NEAR(turned.y, 400, 1e-3f);
    turned = UIHelper::RotateWidthHeight(*a, 45);
    EXPECT_NEAR(turned.x, 600 * std::sqrt(0.5f), 1e-2f);
    EXPECT_NEAR(turned.y, 600 * std::sqrt(0.5f), 1e-2f);
}

TEST_F(UIHelperTest, PointerTestsAgainstTheInterface) {
    engine::UiRect* panel = Element({100, 200}, {400, 200});
    engine::UiRect* button = Element({150, 250}, {100, 100});
    button->Owner().AddComponent<engine::UiButton>();
    Element({800, 800}, {100, 100}, false);  // no graphic: not hit

    PointAt({100, 150});  // inside both, the button on top
    EXPECT_TRUE(UIHelper::IsMouseOverUI());
    auto hits = UIHelper::RayCastAllMouse();
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(&hits[0].graphic->Owner(), &button->Owner());
    EXPECT_EQ(UIHelper::GetFirstComponentUnderMouse<engine::UiButton>(),
              button->GetComponent<engine::UiButton>());
    EXPECT_TRUE(UIHelper::IsMouseIntersectingRect(*panel));

    // Left and bottom edges count, right and top ones do not.
    PointAt({50, 100});
    EXPECT_TRUE(UIHelper::IsMouseIntersectingRect(*panel));
    EXPECT_EQ(UIHelper::GetFirstComponentUnderMouse<engine::UiButton>(), nullptr);
    PointAt({250, 150});
    EXPECT_FALSE(UIHelper::IsMouseIntersectingRect(*panel));
    PointAt({425, 425});
    EXPECT_FALSE(UIHelper::IsMouseOverUI());
    EXPECT_TRUE(UIHelper::RayCastAllMouse().empty());
}
