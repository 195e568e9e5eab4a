/*
 * Renders one frame of a fixed scene through the software renderer and reads pixels back to see
 * that shapes, interface elements and text land where the layout arithmetic says. The fixture
 * opens the display, builds the world and the canvas, then steps the world once, which draws the
 * frame the pixel tests sample. Expected positions are worked out by hand from the sizes in
 * BuildWorld and BuildUi, so a change there must be carried into the sampled coordinates. The last
 * test measures text instead of reading pixels.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSlider.h"
#include "tests/engine/SampleIcons.h"

using namespace engine;

namespace {

constexpr Color kBackground = Color::FromHex(0x1b1f3a);
constexpr Color kButtonBlue = Color::FromHex(0x2f6fdf);
constexpr Color kFillOrange = Color::FromHex(0xff8a00);
constexpr Color kTrackGrey = Color::FromHex(0x555555);
constexpr Color kSliderGreen = Color::FromHex(0x22cc55);

// Channel distance, so anti-aliased or blended edges can be told from the colour itself.
float Distance(Color a, Color b) {
    // The largest single-channel difference, with alpha left out.
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

#define EXPECT_PIXEL(x, y, expected)                                                                       \
    do {                                                                                                   \
        Color got_ = display->ReadPixel(x, y);                                                             \
        EXPECT_LT(Distance(got_, expected), 0.08f)                                                         \
            << "pixel (" << (x) << "," << (y) << ") is " << int(got_.R8()) << "," << int(got_.G8()) << "," \
            << int(got_.B8());                                                                             \
    } while (0)

SceneObject* Shape(World& w, Vec3 pos, Color color) {
    SceneObject* o = w.CreateObject("shape");
    o->GetTransform().SetPosition(pos);
    o->AddComponent<ShapeRenderer>()->SetColor(color);
    return o;
}

// The anchor is a fraction of the parent, measured from its bottom-left corner, and also the
// element's own pivot. Size and position are in canvas units, which are half a pixel here.
UiRect* Element(World& w, SceneObject* parent, Vec2 anchor, Vec2 size, Vec2 pos) {
    SceneObject* o = w.CreateObject("ui", parent);
    UiRect* r = o->AddComponent<UiRect>();
    r->Place(anchor, size, pos);
    return r;
}

// A fixed scene: camera with 60 px per world unit on a 540x960 picture, and a
// screen canvas scaled 0.5 from 1080x1920.
class RenderDemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        enginetest::RegisterSampleCoin();
        // Has to be set before Open, since SDL reads it when its video part starts. The offscreen
        // driver lets the test run without a desktop.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        display = &world.Get<Display>();
        // A fatal failure here ends SetUp, and gtest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(display->Open({.title = "Pegfall test", .software = true, .vsync = false}, error))
            << error;
        SceneObject* cam = world.CreateObject("camera");
        cam->AddComponent<Camera>()->orthographicSize = 8;
        cam->GetComponent<Camera>()->background = kBackground;
        BuildWorld();
        BuildUi();
        // Must come after both builders: this step draws the one frame that the tests read.
        world.Step(1.0 / 60);
    }

    void BuildWorld() {
        Shape(world, {-2, 4, 0}, Color::Red())->GetComponent<ShapeRenderer>()->SetCircle(1);
        Shape(world, {2, 4, 0}, Color::Green())->GetComponent<ShapeRenderer>()->SetBox({2, 1});
        auto* ring = Shape(world, {0, 2, 0}, Color::White())->GetComponent<ShapeRenderer>();
        ring->SetCircle(1).SetOutline(0.1f, Color::Blue());
        ring->filled = false;
        Shape(world, {-2, 1, 0}, Color::Yellow())->GetComponent<ShapeRenderer>()->SetRoundedBox({2, 1}, 0.4f);
        Shape(world, {2, 1, 0}, Color::FromHex(0xff00ff))
            ->GetComponent<ShapeRenderer>()
            ->SetPolygon({{-1, -0.5f}, {1, -0.5f}, {0, 0.7f}});
        // Drawn before the red circle despite coming later: it lies farther away.
        Shape(world, {-2.8f, 4, 5}, Color::White())->GetComponent<ShapeRenderer>()->SetCircle(0.5f);
        // The width limit test finds this object by its component type, so a second TextRenderer
        // in the scene could be picked instead.
        SceneObject* text = world.CreateObject("text");
        text->GetTransform().SetPosition({0, -1, 0});
        text->AddComponent<TextRenderer>()->SetText("Level 1");
    }

    void BuildUi() {
        SceneObject* root = world.CreateObject("canvas");
        canvas = root->AddComponent<UiCanvas>();

        UiRect* coinLabel = Element(world, root, {0.5f, 1}, {600, 120}, {0, -40});
        label = coinLabel->Owner().AddComponent<UiLabel>();
        label->fontSize = 80;
        label->bold = true;
        label->SetText("150 <sprite name=\"coin\">");

        // In pixels the button covers x 170 to 370 and y 200 to 270, so its centre is (270, 235).
        UiRect* button = Element(world, root, {0.5f, 0}, {400, 140}, {0, 400});
        auto* image = button->Owner().AddComponent<UiImage>();
        image->SetColor(kButtonBlue);
        image->cornerRadius = 30;
        button->Owner().AddComponent<UiButton>();
        UiRect* caption = Element(world, &button->Owner(), {0.5f, 0.5f}, {400, 140}, {});
        caption->Owner().AddComponent<UiLabel>()->SetText("Play");

        // Covers x 170 to 370 and y 125 to 155 in pixels; at 0.5 the fill ends at x = 270.
        UiRect* fill = Element(world, root, {0.5f, 0}, {400, 60}, {0, 250});
        auto* fillImage = fill->Owner().AddComponent<UiImage>();
        fillImage->SetColor(kFillOrange);
        fillImage->fillMethod = FillMethod::Horizontal;
        fillImage->SetFillAmount(0.5f);

        UiRect* track = Element(world, root, {0.5f, 0}, {600, 40}, {0, 130});
        track->Owner().AddComponent<UiImage>()->SetColor(kTrackGrey);
        UiRect* fillArea = Element(world, &track->Owner(), {0, 0}, {0, 0}, {});
        // Stretch makes the rect follow its parent, replacing the zero size passed to Element.
        fillArea->Stretch();
        UiRect* sliderFill = Element(world, &fillArea->Owner(), {0, 0}, {0, 0}, {});
        sliderFill->Stretch();
        sliderFill->Owner().AddComponent<UiImage>()->SetColor(kSliderGreen);
        auto* slider = track->Owner().AddComponent<UiSlider>();
        slider->fillRect = sliderFill;
        // The track runs from x = 120 to 420 in pixels, so a quarter puts the fill's end at 120 +
        // 75 = 195.
        slider->SetValue(0.25f);

        // Pivot at the anchor: the bottom-right corner sits 160 units in from the canvas corner.
        UiRect* radial = Element(world, root, {1, 0}, {200, 200}, {-160, 160});
        auto* radialImage = radial->Owner().AddComponent<UiImage>();
        radialImage->SetColor(Color::White());
        radialImage->fillMethod = FillMethod::Radial360;
        radialImage->SetFillAmount(0.25f);
    }

    void TearDown() override {
        // Pictures are written only when the variable is set. The file name is fixed, so each test
        // of this fixture overwrites the previous one's picture.
        if (const char* dir = std::getenv("PEGFALL_SCREENSHOT_DIR")) {
            std::string error;
            EXPECT_TRUE(
                display->SaveScreenshot((std::filesystem::path(dir) / "render_demo.png").string(), error))
                << error;
        }
    }

    // Declared first and so destroyed last; the pointers below refer to things it owns.
    World world{{.headless = false}};
    Display* display = nullptr;
    UiCanvas* canvas = nullptr;
    UiLabel* label = nullptr;
};

}  // namespace

TEST_F(RenderDemoTest, WorldShapesLandWhereTheCameraPutsThem) {
    ASSERT_EQ(display->FramesShown(), 1);
    // The camera is at x = y = 0, so a world point lands at (270 + 60x, 480 + 60y), with y
    // upwards. The red circle at (-2, 4) gives (150, 720).
    EXPECT_PIXEL(150, 720, Color::Red());
    EXPECT_PIXEL(390, 720, Color::Green());
    EXPECT_PIXEL(270, 600, kBackground);  // an outline leaves the middle empty
    EXPECT_PIXEL(270 + 60, 600, Color::Blue());
    EXPECT_PIXEL(150, 540, Color::Yellow());
    // The box spans x 90 to 210 and y 510 to 570, so this pixel is one in from its corner, well
    // outside the 24-pixel rounding.
    EXPECT_PIXEL(91, 511, kBackground);  // the rounded corner is cut away
    EXPECT_PIXEL(390, 530, Color::FromHex(0xff00ff));
    // Inside the triangle's bounding box but outside its slanted side; the tip is at (390, 582).
    EXPECT_PIXEL(390 - 55, 575, kBackground);  // beside the triangle's tip
    // The far circle is centred at (102, 720) with a radius of 30, the near one at (150, 720) with
    // 60. Both cover x = 110, while x = 85 lies left of the near circle's edge at 90 and shows the
    // far one.
    EXPECT_PIXEL(110, 720, Color::Red());      // the far circle is covered by the near one
    EXPECT_PIXEL(105 - 20, 720, Color::White());
    EXPECT_PIXEL(10, 10, kBackground);
}

TEST_F(RenderDemoTest, UiElementsDrawAtTheirAnchors) {
    // Sampled left of the middle to keep clear of the caption's glyphs.
    EXPECT_PIXEL(270 - 80, 235, kButtonBlue);
    EXPECT_PIXEL(270 - 98, 235 + 33, kBackground);  // rounded corner of the button
    EXPECT_PIXEL(200, 140, kFillOrange);            // filled half
    EXPECT_PIXEL(340, 140, kBackground);            // empty half
    EXPECT_PIXEL(150, 75, kSliderGreen);            // slider at 0.25 of 120..420
    EXPECT_PIXEL(300, 75, kTrackGrey);
    // Radial quarter from the top, clockwise: the top-right quadrant only.
    EXPECT_PIXEL(410 + 20, 130 + 20, Color::White());
    EXPECT_PIXEL(410 - 20, 130 + 20, kBackground);
    EXPECT_PIXEL(410 + 20, 130 - 20, kBackground);
}

TEST_F(RenderDemoTest, LabelDrawsTextAndAnInlineCoin) {
    // Repeats the label's layout to learn where its pieces were drawn. The style has to match the
    // label's own settings: 80 canvas units * 0.5 = 40 pixels, and bold.
    Rect box = label->GetComponent<UiRect>()->ScreenRect();
    TextStyle style;
    style.pixelSize = label->fontSize * canvas->PixelsPerUnit();
    style.bold = true;
    LaidOutText laid = TextLayout::Layout(label->Text(), style, box, display->Fonts());
    // The number and the coin are separate pieces. The check is fatal because both are indexed
    // below.
    ASSERT_EQ(laid.pieces.size(), 2u);
    const auto& coin = laid.pieces[1];
    ASSERT_EQ(coin.sprite, "coin");
    EXPECT_PIXEL(static_cast<int>(coin.box.Center().x + coin.box.width * 0.2f),
                 static_cast<int>(coin.box.Center().y), Color::FromHex(0xf7c843));
    // Some white text pixels in the number's box.
    const auto& number = laid.pieces[0];
    // Counts along the middle row, every second pixel, because exact glyph positions depend on the
    // font.
    int white = 0;
    for (int x = static_cast<int>(number.box.x); x < static_cast<int>(number.box.XMax()); x += 2)
        if (Distance(display->ReadPixel(x, static_cast<int>(number.box.Center().y)), Color::White()) < 0.1f)
            ++white;
    EXPECT_GT(white, 3);
}

// A world text with a width limit is drawn smaller only when it is longer.
TEST_F(RenderDemoTest, AWorldTextShrinksToItsWidthLimitAndNoFurther) {
    Camera& camera = *Camera::Main(world);
    TextRenderer* text = world.FindFirst<TextRenderer>();
    ASSERT_NE(text, nullptr);
    // Measured in pixels before a limit is set, whereas maxWidth is in world units, hence the
    // division by ppu below. A 200-pixel text would get 200 / 60 * 0.5 = 1.67 units and should
    // then measure 100 pixels, give or take 10.
    const Vec2 free = text->DrawnSize(camera, display->Fonts());
    ASSERT_GT(free.x, 0);
    const float ppu = camera.PixelsPerUnit();
    text->maxWidth = free.x / ppu * 0.5f;
    EXPECT_NEAR(text->DrawnSize(camera, display->Fonts()).x, free.x * 0.5f, free.x * 0.05f);
    EXPECT_LT(text->DrawnSize(camera, display->Fonts()).y, free.y);
    // A limit wider than the text must not enlarge it, so the size has to equal the unlimited one
    // exactly.
    text->maxWidth = free.x / ppu * 2;
    EXPECT_EQ(text->DrawnSize(camera, display->Fonts()), free);
}
