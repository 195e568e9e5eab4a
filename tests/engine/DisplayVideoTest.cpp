/*
 * Checks full screen, resolutions and drawing quality, first in a world without a window and then
 * with a window on SDL's off-screen video driver. Quality is judged by its effect: a disc is
 * drawn, the picture is read back and the smoothed pixels on its rim are counted. The full screen
 * tests switch back and forth and compare the reported size, and in one test also the renderer's
 * output size, with the size expected of the window.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/Display.h"
#include "engine/render/Painter.h"
#include "engine/scene/World.h"
#include "tests/support/LogRecorder.h"

using namespace engine;

namespace {

DisplayOptions OffscreenOptions() {
    // SDL reads this variable when its video subsystem starts, so the options have to be made
    // before Open is called with them.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return {.title = "Pegfall test", .software = true, .vsync = false};
}

// Pixels of a white disc on black that are neither: the smoothed rim.
int RimPixels(Display& display) {
    display.BeginFrame(Color::Black());
    display.GetPainter()->FillCircle({100, 100}, 40, Color::White());
    display.EndFrame();
    std::vector<uint8_t> rgba;
    std::string error;
    EXPECT_TRUE(display.ReadPicture(rgba, error)) << error;
    int rim = 0;
    // Four bytes make one pixel and only the first is looked at, which is enough because a blend
    // of black and white is grey. A value such as 128 counts as rim; 0 and 255 do not.
    for (size_t i = 0; i < rgba.size(); i += 4) rim += rgba[i] > 0 && rgba[i] < 255;
    return rim;
}

}  // namespace

TEST(DisplayVideoTest, WithoutAWindowNothingChangesAndTheLogSaysSoOnce) {
    testsupport::LogRecorder log;
    World world;
    Display& display = world.Get<Display>();
    EXPECT_TRUE(display.Resolutions().empty());
    EXPECT_FALSE(display.SetFullscreen(true));
    EXPECT_FALSE(display.IsFullscreen());
    EXPECT_FALSE(display.SetResolution({800, 600}, false));
    // The refused change to 800x600 leaves the size at its default.
    EXPECT_EQ(display.CurrentResolution(), (ScreenResolution{540, 960}));
    EXPECT_FALSE(display.SetQuality(0));
    EXPECT_FALSE(display.SetSmoothEdges(false));
    EXPECT_EQ(display.Quality(), DrawQuality::High);
    // Five calls were refused above, yet only one line may be logged.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("no window")) << log.Lines()[0].text;
}

TEST(DisplayVideoTest, QualityLevelsAreNamedAndChangeWhatIsDrawn) {
    EXPECT_EQ(Display::QualityNames(), (std::vector<std::string>{"Low", "Medium", "High"}));
    World world({.headless = false});
    Display& display = world.Get<Display>();
    std::string error;
    ASSERT_TRUE(display.Open(OffscreenOptions(), error)) << error;
    EXPECT_GT(RimPixels(display), 0);
    EXPECT_TRUE(display.SetQuality(0));
    EXPECT_EQ(display.Quality(), DrawQuality::Low);
    // Low draws the disc without smoothing, so each pixel is fully black or fully white.
    EXPECT_EQ(RimPixels(display), 0);
    EXPECT_TRUE(display.SetQuality(1));
    EXPECT_GT(RimPixels(display), 0);
    // Smoothing can be turned off on its own, without leaving the Medium level, as the last check
    // confirms.
    EXPECT_TRUE(display.SetSmoothEdges(false));
    EXPECT_EQ(RimPixels(display), 0);
    // The three levels have the indexes 0 to 2, so 3 is refused and the level in force stays.
    EXPECT_FALSE(display.SetQuality(3));
    EXPECT_EQ(display.Quality(), DrawQuality::Medium);
}

TEST(DisplayVideoTest, FullScreenAndResolutionsOfTheWindowsScreen) {
    World world({.headless = false});
    Display& display = world.Get<Display>();
    std::string error;
    ASSERT_TRUE(display.Open(OffscreenOptions(), error)) << error;
    // The off-screen driver has no real modes: none of size 0 is listed.
    for (ScreenResolution r : display.Resolutions()) EXPECT_TRUE(r.width > 0 && r.height > 0);
    EXPECT_FALSE(display.IsFullscreen());
    EXPECT_TRUE(display.SetResolution({600, 800}, false));
    EXPECT_EQ(display.CurrentResolution(), (ScreenResolution{600, 800}));
    EXPECT_FALSE(display.IsFullscreen());
    ASSERT_TRUE(display.SetFullscreen(true));
    EXPECT_TRUE(display.IsFullscreen());
    // Full screen is already on here, so this changes the mode without passing through the window.
    EXPECT_TRUE(display.SetResolution({720, 1280}, true));
    EXPECT_TRUE(display.IsFullscreen());
    EXPECT_TRUE(display.SetFullscreen(false));
    EXPECT_FALSE(display.IsFullscreen());
}

TEST(DisplayVideoTest, LeavingFullScreenGivesTheWindowItsSizeBack) {
    World world({.headless = false});
    Display& display = world.Get<Display>();
    std::string error;
    ASSERT_TRUE(display.Open(OffscreenOptions(), error)) << error;
    int outW = 0, outH = 0;
    // Full screen on its own, then at a chosen mode; either way back to the window.
    for (bool chosenMode : {false, true}) {
        SCOPED_TRACE(chosenMode ? "chosen mode" : "screen's mode");
        // Each pass sets the window size anew, so the second does not depend on what the first
        // left behind.
        ASSERT_TRUE(display.SetResolution({600, 800}, false));
        ASSERT_TRUE(chosenMode ? display.SetResolution({720, 1280}, true) : display.SetFullscreen(true));
        ASSERT_TRUE(display.IsFullscreen());
        // Without a different size in full screen, the check after leaving it would hold even if
        // nothing had been restored.
        EXPECT_NE(display.CurrentResolution(), (ScreenResolution{600, 800}));
        ASSERT_TRUE(display.SetFullscreen(false));
        EXPECT_FALSE(display.IsFullscreen());
        EXPECT_EQ(display.CurrentResolution(), (ScreenResolution{600, 800}));
        // The renderer is asked too, since its output could keep the full screen size while the
        // display already reports 600x800.
        SDL_GetRendererOutputSize(display.Renderer(), &outW, &outH);
        EXPECT_EQ(outW, 600);
        EXPECT_EQ(outH, 800);
    }
}

TEST(DisplayVideoTest, FullScreenIsRefusedWhereNothingCarriesItOut) {
    testsupport::LogRecorder log;
    World world({.headless = false});
    Display& display = world.Get<Display>();
    std::string error;
    ASSERT_TRUE(display.Open(OffscreenOptions(), error)) << error;
    // Replaces the hook that says whether full screen can be had, which stands in for a platform
    // that cannot offer it.
    display.canGoFullscreen = [] { return false; };
    EXPECT_FALSE(display.SetFullscreen(true));
    EXPECT_FALSE(display.SetResolution({720, 1280}, true));
    EXPECT_FALSE(display.IsFullscreen());
    EXPECT_EQ(display.CurrentResolution(), (ScreenResolution{540, 960}));
    EXPECT_TRUE(log.Contains("full screen is not available"));
    // Asking for the window while already in it succeeds and leaves the size alone, even where
    // full screen is refused.
    EXPECT_TRUE(display.SetFullscreen(false));
    EXPECT_EQ(display.CurrentResolution(), (ScreenResolution{540, 960}));
}
