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
    // The window (880x1330 units, so 440x665 px) sits in the middle over the dimmed game.
    EXPECT_TRUE(PixelIs(70, 200, Color::FromHex(0x2b3350)));
    EXPECT_TRUE(PixelIs(20, 20, kBackground * 0.4f));
    // The switches start on: green plates at the right of each row.
    EXPECT_TRUE(PixelIs(350, 690, Color::FromHex(0x4cc36b)));

    panel->sfxToggle->OnClick();
    world.Step(1.0 / 60);
    EXPECT_TRUE(PixelIs(350, 622, Color::FromHex(0x6b7080)));
}

TEST_F(SettingsPanelViewTest, VideoControlsDriveTheWindow) {
    panel->OpenSettings();
    world.Step(1.0 / 60);
    EXPECT_EQ(panel->qualityDropdown->captionText->Text(), "High");
    ASSERT_TRUE(panel->qualityDropdown->Click());
    ASSERT_TRUE(panel->qualityDropdown->Choose(0));
    EXPECT_EQ(display->Quality(), engine::DrawQuality::Low);
    EXPECT_EQ(panel->qualityDropdown->captionText->Text(), "Low");

    ASSERT_TRUE(panel->fullscreenToggle->Click());
    EXPECT_TRUE(display->IsFullscreen());
    // A list made by hand: the off-screen driver has no real modes.
    panel->ResolutionList = {{720, 1280}, {600, 800}};
    panel->SetResolution(1);
    EXPECT_EQ(panel->_currentResolutionIndex, 1);
    EXPECT_TRUE(display->IsFullscreen());
    ASSERT_TRUE(panel->fullscreenToggle->Click());
    EXPECT_FALSE(display->IsFullscreen());
    panel->SetResolution(1);
    EXPECT_FALSE(display->IsFullscreen());
    EXPECT_EQ(display->CurrentResolution(), (engine::ScreenResolution{600, 800}));
    panel->SetResolution(5);  // not in the list: nothing happens
    EXPECT_EQ(panel->_currentResolutionIndex, 1);
}
