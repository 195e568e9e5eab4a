/*
 * Checks what the engine draws by reading pixels, a saved image and window geometry back from
 * SDL's offscreen video driver, and checks that a headless world starts no video at all. Tests
 * that draw build a World with headless off, open it through App or straight through Display, add
 * a canvas with UI objects and let at least one frame run before they read anything. The expected
 * coordinates rest on a default picture of 540 by 960 whose y axis points up, while window
 * coordinates run down.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "tests/support/TempDataDir.h"

using namespace engine;

namespace {

struct Counter : Component {
    int frames = 0;
    void OnFrame() override { ++frames; }
};

DisplayOptions OffscreenOptions() {
    // SDL reads this variable when its video part starts, so it must be set before Open. The 1
    // replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return {.title = "Pegfall test", .software = true, .vsync = false};
}

}  // namespace

TEST(RenderDisplayTest, HeadlessWorldNeverOpensADisplayButKeepsItsPictureSize) {
    World world;
    std::string error;
    EXPECT_FALSE(world.Get<Display>().Open(OffscreenOptions(), error));
    EXPECT_EQ(error, "a headless world has no display");
    EXPECT_EQ(world.Get<Display>().PictureSize(), Vec2(540, 960));

    App app(world);
    ASSERT_TRUE(app.Open({.width = 720, .height = 1280}, error));
    EXPECT_FALSE(world.Get<Display>().IsOpen());
    EXPECT_EQ(world.Get<Display>().PictureSize(), Vec2(720, 1280));
    EXPECT_FALSE(app.SaveScreenshot("x.png", error));
    EXPECT_EQ(error, "cannot save the screenshot x.png: a headless run draws nothing");
    world.CreateObject("canvas")->AddComponent<UiCanvas>();
    app.Run(0.1);
    // SDL_WasInit answers for the whole process, so this holds only if no earlier test in the same
    // run left video open.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST(RenderDisplayTest, HeadlessAppRunsWholeFramesForTheGivenTime) {
    World world;
    App app(world);
    std::string error;
    ASSERT_TRUE(app.Open({}, error));
    auto* counter = world.CreateObject("counter")->AddComponent<Counter>();
    // Frames last 1/60 s, so 0.5 s is 30 of them.
    app.Run(0.5);
    EXPECT_EQ(counter->frames, 30);
    EXPECT_NEAR(app.Elapsed(), 0.5, 1e-9);
    world.Quit();
    app.Run();  // returns at once once the world has quit
    EXPECT_EQ(counter->frames, 30);
}

TEST(RenderDisplayTest, ResizedWindowLetterboxesThePictureAndMapsThePointer) {
    World world({.headless = false});
    Display& display = world.Get<Display>();
    std::string error;
    ASSERT_TRUE(display.Open(OffscreenOptions(), error)) << error;
    // The picture scales by the smaller of 1080/540 = 2 and 960/960 = 1, so it stays 540 wide and
    // (1080 - 540) / 2 = 270 is left on each side. Its top left corner maps to y = 960 because
    // picture y runs upwards.
    SDL_SetWindowSize(display.Window(), 1080, 960);
    EXPECT_EQ(display.LetterboxRect(), Rect(270, 0, 540, 960));
    EXPECT_EQ(display.WindowToPicture({270, 0}), Vec2(0, 960));
    EXPECT_EQ(display.WindowToPicture({540, 480}), Vec2(270, 480));
    SDL_SetWindowSize(display.Window(), 270, 960);  // tall: bars above and below
    // The scale is now 270/540 = 0.5: the picture is 480 high with bars of (960 - 480) / 2 = 240.
    // Window y 720 is its lower edge, hence picture y 0.
    EXPECT_EQ(display.LetterboxRect(), Rect(0, 240, 270, 480));
    EXPECT_EQ(display.WindowToPicture({135, 240 + 480}), Vec2(270, 0));
    // The picture keeps its size, so layout does not change with the window.
    EXPECT_EQ(display.PictureSize(), Vec2(540, 960));
}

TEST(RenderDisplayTest, ScreenshotIsAPngOfThePicture) {
    testsupport::TempDataDir dir;
    World world({.headless = false});
    App app(world);
    std::string error;
    ASSERT_TRUE(app.Open(OffscreenOptions(), error)) << error;
    SceneObject* canvas = world.CreateObject("canvas");
    canvas->AddComponent<UiCanvas>();
    SceneObject* cover = world.CreateObject("cover", canvas);
    cover->AddComponent<UiRect>()->Stretch();
    cover->AddComponent<UiImage>()->SetColor(Color::FromHex(0x336699));
    app.Run(2.0 / 60);
    EXPECT_EQ(world.Get<Display>().FramesShown(), 2);

    std::string path = (dir.Path() / "shot.png").string();
    ASSERT_TRUE(app.SaveScreenshot(path, error)) << error;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 540);
    EXPECT_EQ(loaded->h, 960);
    Uint8 r = 0, g = 0, b = 0;
    // The first pixel is the top left corner, which the stretched image covers. SDL_GetRGB undoes
    // the surface's own pixel layout, so the channels can be compared with 0x336699.
    SDL_GetRGB(*static_cast<Uint32*>(loaded->pixels), loaded->format, &r, &g, &b);
    EXPECT_EQ(r, 0x33);
    EXPECT_EQ(g, 0x66);
    EXPECT_EQ(b, 0x99);
    SDL_FreeSurface(loaded);

    std::string bad = (dir.Path() / "missing" / "shot.png").string();
    EXPECT_FALSE(app.SaveScreenshot(bad, error));
    // Searching with rfind from position 0 tests for a prefix, which leaves the wording of the
    // reason after the colon open.
    EXPECT_EQ(error.rfind("cannot save the screenshot " + bad + ": ", 0), 0u) << error;
}

TEST(RenderDisplayTest, GreyedButtonDrawsDarkerThanAnInteractableOne) {
    World world({.headless = false});
    Display& display = world.Get<Display>();
    std::string error;
    ASSERT_TRUE(display.Open(OffscreenOptions(), error)) << error;
    SceneObject* canvas = world.CreateObject("canvas");
    canvas->AddComponent<UiCanvas>();
    UiButton* buttons[2];
    for (int i = 0; i < 2; ++i) {
        SceneObject* o = world.CreateObject("button", canvas);
        // One canvas unit is half a picture pixel here: the offsets of 200 put the centres 100
        // pixels from the middle, at x = 170 and 370, and each button is 100 pixels wide.
        o->AddComponent<UiRect>()->Place({0.5f, 0.5f}, {200, 200}, {i == 0 ? -200.0f : 200.0f, 0});
        o->AddComponent<UiImage>()->SetColor(Color::White());
        buttons[i] = o->AddComponent<UiButton>();
    }
    buttons[1]->SetInteractable(false);
    world.Step(1.0 / 60);
    Color on = display.ReadPixel(270 - 100, 480), off = display.ReadPixel(270 + 100, 480);
    EXPECT_EQ(on, Color::White());
    // The image is white, so the tint alone sets the result. The tolerance covers the rounding to
    // 8 bits, whose steps are about 0.004.
    EXPECT_NEAR(off.r, buttons[1]->disabledTint.r, 0.01f);

    // Held down, the button shrinks about its pivot: its old edge is uncovered.
    world.Get<Input>().InjectPointerDown({170, 480});
    world.Step(1.0 / 60);
    EXPECT_TRUE(buttons[0]->IsPressed());
    // At rest the button reaches 50 pixels from its centre. Pressed, it must uncover the pixel 48
    // away yet still cover the one 40 away, so its scale lies between 0.8 and 0.96.
    EXPECT_NE(display.ReadPixel(170 - 48, 480), Color::White());
    EXPECT_EQ(display.ReadPixel(170 - 40, 480), Color::White());
}
