#include "core/settings/SettingsPanelView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/save/KSaver.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "tests/support/TempDataDir.h"

using namespace KivCore;
using engine::Color;

namespace {

float Distance(Color a, Color b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

// The panel drawn off-screen on a 540x960 picture (half the reference size).
class SettingsPanelViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        KSaver::Clear();
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        display = &world.Get<engine::Display>();
        ASSERT_TRUE(display->Open({.title = "Pegfall test", .software = true, .vsync = false}, error))
            << error;
        world.CreateObject("camera")->AddComponent<engine::Camera>()->background = kBackground;
        panel = SettingsPanelView::Build(world);
        world.Step(1.0 / 60);
    }
    void TearDown() override {
        KSaver::Clear();
        if (const char* dir = std::getenv("PEGFALL_SCREENSHOT_DIR")) {
            std::string error;
            display->SaveScreenshot((std::filesystem::path(dir) / "settings_panel.png").string(), error);
        }
    }
    bool PixelIs(int x, int y, Color expected) {
        return Distance(display->ReadPixel(x, y), expected) < 0.08f;
    }

    static constexpr Color kBackground = Color::FromHex(0x101010);
    testsupport::TempDataDir dir;
    engine::World world{{.headless = false}};
    engine::Display* display = nullptr;
    SettingsUIController* panel = nullptr;
};

}  // namespace

TEST_F(SettingsPanelViewTest, ClosedShowsOnlyTheGearAndOpenShowsTheWindow) {
    EXPECT_TRUE(PixelIs(270, 480, kBackground));
    EXPECT_TRUE(PixelIs(458, 895, Color::FromHex(0x3a4466)));  // the gear button's face, beside its glyph

    panel->OpenSettings();
    world.Step(1.0 / 60);
    // The window (860x1000 units, so 430x500 px) sits in the middle over the dimmed game.
    EXPECT_TRUE(PixelIs(270 - 150, 480 - 170, Color::FromHex(0x2b3350)));
    EXPECT_TRUE(PixelIs(20, 20, kBackground * 0.4f));
    // The switches start on: green plates at the right of each row.
    EXPECT_TRUE(PixelIs(350, 575, Color::FromHex(0x4cc36b)));

    panel->sfxToggle->OnClick();
    world.Step(1.0 / 60);
    EXPECT_TRUE(PixelIs(350, 490, Color::FromHex(0x6b7080)));
}
