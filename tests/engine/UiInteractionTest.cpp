/*
 * Exercises the UI by building small element trees on a canvas, injecting pointer events into
 * Input and stepping the World so that they are dispatched. Points are written in canvas units,
 * and Px halves them into the picture pixels that Input and the hit queries take. Layout reads and
 * IsOverUi are asked straight after a change, while presses, drags and the current pointer
 * position need a step first. Each test gets its own World with one screen canvas, and most of
 * them stack elements on it, where a later sibling lies on top.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiToggle.h"
#include "tests/support/LogRecorder.h"

using namespace engine;

namespace {

// Headless: a 540x960 picture, so canvas units are pixels x 2.
class UiInteractionTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvasObject = world.CreateObject("canvas");
        canvas = canvasObject->AddComponent<UiCanvas>();
    }

    // A null parent means the canvas itself. The image is what gives a plain element something for
    // the pointer to hit, so pass false for one that must not be hit through its own picture.
    UiRect* Element(SceneObject* parent, Vec2 anchor, Vec2 size, Vec2 pos, bool image = true) {
        SceneObject* o = world.CreateObject("element", parent ? parent : canvasObject);
        UiRect* r = o->AddComponent<UiRect>();
        r->Place(anchor, size, pos);
        if (image) o->AddComponent<UiImage>();
        return r;
    }

    // Anchoring to the canvas's lower left corner and centring the pivot makes the position the
    // button's centre in canvas units: {540, 960} covers x 440..640 and y 910..1010. The pivot is
    // set after Place so that it holds whatever Place does with it. The listener keeps the log
    // pointer, so the log must outlive any click.
    UiButton* Button(Vec2 centreCanvas, std::vector<std::string>* log, std::string name) {
        UiRect* r = Element(nullptr, {0, 0}, {200, 100}, centreCanvas);
        r->pivot = {0.5f, 0.5f};
        auto* b = r->Owner().AddComponent<UiButton>();
        b->AddClickListener([log, name] { log->push_back(name); });
        return b;
    }

    // Canvas units to picture pixels (scale 0.5 from the reference resolution).
    static Vec2 Px(Vec2 canvasPoint) { return canvasPoint * 0.5f; }

    // Press and release both arrive before the one step, so a click has to be recognised even when
    // the two fall in the same frame. Tests that look at the pressed state inject them separately,
    // with a step between.
    void Tap(Vec2 canvasPoint) {
        input().InjectPointerDown(Px(canvasPoint));
        input().InjectPointerUp(Px(canvasPoint));
        world.Step(1.0 / 60);
    }

    Input& input() { return world.Get<Input>(); }
    UiSystem& ui() { return world.Get<UiSystem>(); }

    World world;
    SceneObject* canvasObject = nullptr;
    UiCanvas* canvas = nullptr;
};

}  // namespace

TEST_F(UiInteractionTest, LayoutFollowsAnchorsPivotsAndScale) {
    EXPECT_EQ(canvas->RootRect(), Rect(0, 0, 1080, 1920));
    struct Case {
        Vec2 anchorMin, anchorMax, pivot, size, pos;
        Rect expected;
    };
    // The y axis points up. In the second row the anchor is at y 1920, the offset of -40 puts the
    // top edge at 1880, and the height of 120 puts the bottom at 1760; x is 540 - 300 = 240. With
    // spread anchors the size is added to the anchored span: in the third row 1080 - 20 = 1060
    // wide and 1920 - 40 = 1880 high, centred, hence the corner at 10, 20.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {440, 910, 200, 100}},
        {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {600, 120}, {0, -40}, {240, 1760, 600, 120}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {10, 20, 1060, 1880}},
        {{1, 0}, {1, 0}, {1, 0}, {100, 100}, {-10, 10}, {970, 10, 100, 100}},
        {{0, 0}, {0.25f, 1}, {0, 0.5f}, {0, 0}, {0, 0}, {0, 0, 270, 1920}},
    };
    for (const Case& c : cases) {
        UiRect* r = Element(nullptr, {}, {}, {});
        r->anchorMin = c.anchorMin;
        r->anchorMax = c.anchorMax;
        r->pivot = c.pivot;
        r->sizeDelta = c.size;
        r->anchoredPosition = c.pos;
        // No step comes between setting the fields and this read, so the rectangle has to follow
        // the fields at once.
        EXPECT_EQ(r->CanvasRect(), c.expected);
    }
    // A parent scaled about its pivot scales its children with it.
    UiRect* parent = Element(nullptr, {0.5f, 0.5f}, {400, 400}, {});
    // Unscaled, the parent covers 340..740 in x. Halved about its centre it covers 440..640, and
    // the child, pinned to the lower left corner, shrinks from 100 to 50 there. ScreenRect halves
    // once more for the picture, while Size stays at the unscaled 100.
    parent->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    UiRect* child = Element(&parent->Owner(), {0, 0}, {100, 100}, {});
    child->pivot = {0, 0};
    EXPECT_EQ(parent->CanvasRect(), Rect(440, 860, 200, 200));
    EXPECT_EQ(child->CanvasRect(), Rect(440, 860, 50, 50));
    EXPECT_EQ(child->ScreenRect(), Rect(220, 430, 25, 25));
    EXPECT_EQ(child->Size(), Vec2(100, 100));
}

TEST_F(UiInteractionTest, TapClicksTheTopmostButtonOnceAndIsConsumed) {
    std::vector<std::string> log;
    Button({540, 960}, &log, "below");
    Button({560, 960}, &log, "above");  // later sibling: drawn on top
    // x 545 lies inside both buttons, 440..640 and 460..660, so the drawing order alone decides
    // which one hears the tap.
    Tap({545, 960});
    EXPECT_EQ(log, std::vector<std::string>{"above"});
    EXPECT_TRUE(input().PressConsumedByUi());
    EXPECT_FALSE(input().WorldPointerDown());

    log.clear();
    Tap({100, 100});  // empty canvas: the world gets it
    EXPECT_TRUE(log.empty());
    // The raw pointer state reports the press in any case; the World variant is the one that goes
    // quiet when the UI has taken the press.
    EXPECT_TRUE(input().PointerDown());
    EXPECT_TRUE(input().WorldPointerDown());
}

TEST_F(UiInteractionTest, ReleaseAwayFromTheButtonDoesNotClick) {
    std::vector<std::string> log;
    UiButton* b = Button({540, 960}, &log, "b");
    input().InjectPointerDown(Px({540, 960}));
    // This step, with the pointer still down, lets the pressed look be seen before the release.
    world.Step(1.0 / 60);
    EXPECT_TRUE(b->IsPressed());
    EXPECT_FLOAT_EQ(b->GetComponent<UiRect>()->feedbackScale, b->pressScale);
    EXPECT_TRUE(input().WorldPointerHeld() == false);
    // The release point is far outside the button's 440..640, so letting go there ends the press
    // and restores the scale without a click.
    input().InjectPointerMove(Px({100, 100}));
    input().InjectPointerUp(Px({100, 100}));
    world.Step(1.0 / 60);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(b->IsPressed());
    EXPECT_FLOAT_EQ(b->GetComponent<UiRect>()->feedbackScale, 1.0f);
}

TEST_F(UiInteractionTest, NonInteractableButtonSwallowsTheTapWithoutClicking) {
    std::vector<std::string> log;
    Button({540, 960}, &log, "below");
    UiButton* top = Button({540, 960}, &log, "top");
    // A disabled button still occupies its area: the tap neither falls through to the button
    // underneath nor reaches the world.
    top->SetInteractable(false);
    Tap({540, 960});
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(input().PressConsumedByUi());
    // A direct Click() obeys the same switch and reports by its return value whether it went
    // through. The log holds one entry at the end, from the second call.
    EXPECT_FALSE(top->Click());
    top->SetInteractable(true);
    EXPECT_TRUE(top->Click());
    EXPECT_EQ(log, std::vector<std::string>{"top"});
}

TEST_F(UiInteractionTest, GroupsBlockOrPassRaycastsAndSwitchOffControls) {
    std::vector<std::string> log;
    UiButton* b = Button({540, 960}, &log, "b");
    auto* group = canvasObject->AddComponent<UiGroup>();

    // The group sits on the canvas object, so it governs everything beneath. Without raycast
    // blocking the button is not hit at all and the press is left to the world.
    group->blocksRaycasts = false;
    EXPECT_FALSE(ui().IsOverUi(Px({540, 960})));
    Tap({540, 960});
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(input().PressConsumedByUi());

    group->blocksRaycasts = true;
    // Here the elements are hit again but the controls are off. IsInteractable has to take the
    // group into account, since the button's own switch was never touched.
    group->interactable = false;
    EXPECT_TRUE(ui().IsOverUi(Px({540, 960})));
    EXPECT_FALSE(b->IsInteractable());
    Tap({540, 960});
    EXPECT_TRUE(log.empty());

    group->interactable = true;
    Tap({540, 960});
    EXPECT_EQ(log, std::vector<std::string>{"b"});
}

TEST_F(UiInteractionTest, HiddenOrDestroyedElementsAreNotHit) {
    UiRect* r = Element(nullptr, {0.5f, 0.5f}, {200, 200}, {});
    Vec2 centre = Px({540, 960});
    EXPECT_TRUE(ui().IsOverUi(centre));
    r->GetComponent<UiImage>()->raycastTarget = false;
    EXPECT_FALSE(ui().IsOverUi(centre));
    r->GetComponent<UiImage>()->raycastTarget = true;
    r->Owner().SetActive(false);
    EXPECT_FALSE(ui().IsOverUi(centre));
    r->Owner().SetActive(true);
    // The query right after this, with no step between, must already miss the element. Don't use r
    // from here on.
    world.Destroy(&r->Owner());
    EXPECT_FALSE(ui().IsOverUi(centre));
    // Labels are see-through for the pointer unless asked.
    UiRect* text = Element(nullptr, {0.5f, 0.5f}, {200, 200}, {}, false);
    // This element was made without an image, so the label is the one thing on it that could be
    // hit.
    text->Owner().AddComponent<UiLabel>()->SetText("hello");
    EXPECT_FALSE(ui().IsOverUi(centre));
}

TEST_F(UiInteractionTest, PointerOverUiAndFirstComponentUnderPointer) {
    UiRect* r = Element(nullptr, {0.5f, 0.5f}, {200, 200}, {});
    r->Owner().AddComponent<UiToggle>();
    input().InjectPointerMove(Px({540, 960}));
    // IsPointerOverUi and FirstUnderPointer take no point, so the pointer is moved and stepped
    // before they are asked.
    world.Step(1.0 / 60);
    EXPECT_TRUE(ui().IsPointerOverUi());
    EXPECT_EQ(ui().FirstUnderPointer<UiToggle>(), r->GetComponent<UiToggle>());
    EXPECT_EQ(ui().FirstUnderPointer<UiButton>(), nullptr);
    input().InjectPointerMove(Px({10, 10}));
    world.Step(1.0 / 60);
    EXPECT_FALSE(ui().IsPointerOverUi());
}

TEST_F(UiInteractionTest, SliderFollowsTheDragAndMovesItsFill) {
    UiRect* track = Element(nullptr, {0.5f, 0.5f}, {600, 40}, {});  // x 240..840
    UiRect* fill = Element(&track->Owner(), {0, 0}, {}, {});
    fill->Stretch();
    auto* slider = track->Owner().AddComponent<UiSlider>();
    slider->fillRect = fill;
    std::vector<float> heard;
    slider->AddValueChangedListener([&](float v) { heard.push_back(v); });

    // 390 is 150 units into a track that starts at 240 and is 600 long, so the value is 150 / 600
    // = 0.25 and the fill is 150 wide.
    input().InjectPointerDown(Px({390, 960}));
    world.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    EXPECT_FLOAT_EQ(fill->CanvasRect().width, 150);
    input().InjectPointerMove(Px({1000, 960}));  // beyond the end: clamped
    world.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    input().InjectPointerUp(Px({1000, 960}));
    world.Step(1.0 / 60);
    // Two entries for press, drag and release: letting go at the value already reached is not
    // reported again.
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 1.0f}));

    slider->SetValueWithoutNotify(0.5f);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_FLOAT_EQ(fill->CanvasRect().width, 300);
    slider->SetValue(-3);
    EXPECT_FLOAT_EQ(slider->Value(), 0);
}

TEST_F(UiInteractionTest, ToggleFlipsAndShowsItsCheckmark) {
    UiRect* r = Element(nullptr, {0.5f, 0.5f}, {100, 100}, {});
    UiRect* mark = Element(&r->Owner(), {0.5f, 0.5f}, {50, 50}, {});
    auto* toggle = r->Owner().AddComponent<UiToggle>();
    toggle->checkmark = &mark->Owner();
    // Fixes the starting state before the listener is added, so the first tap turns the toggle on.
    toggle->SetIsOnWithoutNotify(false);
    std::vector<bool> heard;
    toggle->AddValueChangedListener([&](bool on) { heard.push_back(on); });
    Tap({540, 960});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(mark->Owner().ActiveSelf());
    // By now the checkmark is showing, and its image covers the tapped centre. The tap lands on
    // the child and still has to reach the toggle on its parent.
    Tap({540, 960});
    EXPECT_FALSE(mark->Owner().ActiveSelf());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(UiInteractionTest, ClickListenersRunInOrderAndSurviveAThrowingOne) {
    std::vector<std::string> log;
    UiButton* b = Button({540, 960}, &log, "first");
    // Adding returns an id, which is the handle for removing that one listener later.
    int removed = b->AddClickListener([&] { log.push_back("removed"); });
    b->AddClickListener([] { throw std::runtime_error("listener failed"); });
    b->AddClickListener([&] { log.push_back("last"); });
    b->RemoveClickListener(removed);
    // Must exist before the click, because the exception's text is looked for in what is logged
    // during it. Click still returns true, and the listener after the throwing one still runs.
    testsupport::LogRecorder recorder;
    EXPECT_TRUE(b->Click());
    EXPECT_EQ(log, (std::vector<std::string>{"first", "last"}));
    EXPECT_TRUE(recorder.Contains("listener failed"));
}

TEST_F(UiInteractionTest, WorldCanvasHitsThroughTheCamera) {
    // The default camera shows 5 units above and below its centre: 96 pixels a unit.
    SceneObject* cam = world.CreateObject("camera");
    cam->AddComponent<Camera>();
    SceneObject* worldCanvas = world.CreateObject("world canvas");
    worldCanvas->GetTransform().SetPosition({1, 2, 0});
    worldCanvas->AddComponent<UiRect>()->sizeDelta = {200, 100};
    auto* wc = worldCanvas->AddComponent<UiCanvas>();
    wc->mode = UiCanvas::Mode::World;
    wc->worldUnitsPerUnit = 0.01f;  // 2 x 1 world units
    SceneObject* bar = world.CreateObject("bar", worldCanvas);
    bar->AddComponent<UiRect>()->Stretch();
    bar->AddComponent<UiImage>();
    // The picture's centre is 270, 480. The canvas stands 1 unit right and 2 up, which is 96 and
    // 192 pixels. It is 192 x 96 pixels in size, so 95, 47 from its centre is just inside and 97
    // across is just outside.
    Vec2 centre{270 + 96, 480 + 192};
    EXPECT_TRUE(ui().IsOverUi(centre));
    EXPECT_TRUE(ui().IsOverUi(centre + Vec2{95, 47}));
    EXPECT_FALSE(ui().IsOverUi(centre + Vec2{97, 0}));
    Vec3 corners[4];
    bar->GetComponent<UiRect>()->GetWorldCorners(corners);
    // Corner 0 is the lower left and corner 2 the upper right: 1 - 1 = 0 and 2 - 0.5 = 1.5,
    // against 1 + 1 = 2 and 2 + 0.5 = 2.5.
    EXPECT_NEAR(corners[0].x, 0, 1e-4f);
    EXPECT_NEAR(corners[0].y, 1.5f, 1e-4f);
    EXPECT_NEAR(corners[2].x, 2, 1e-4f);
    EXPECT_NEAR(corners[2].y, 2.5f, 1e-4f);
}
