#include "game/hud/SettingsHud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/save/KSaver.h"
#include "core/settings/SettingsUIController.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/World.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "tests/support/TempDataDir.h"

namespace {

using engine::Rect;
using engine::SceneObject;

constexpr float kMargin = 16;  // canvas units

Rect Of(SceneObject& o) {
    auto* r = o.GetComponent<engine::UiRect>();
    return r ? r->CanvasRect() : Rect{};
}

// Where a label's letters are, at the size it draws them.
Rect TextExtent(const engine::UiLabel& label) {
    Rect box = Of(label.Owner());
    engine::Vec2 size = label.PreferredSize() * (label.EffectiveFontSize() / label.fontSize);
    float x = label.hAlign == engine::HAlign::Left ? box.x : box.Center().x - size.x / 2;
    return {x, box.Center().y - size.y / 2, size.x, size.y};
}

bool Inside(Rect inner, Rect outer, float margin) {
    return inner.x >= outer.x + margin && inner.XMax() <= outer.XMax() - margin &&
           inner.y >= outer.y + margin && inner.YMax() <= outer.YMax() - margin;
}

// The game's settings window, open, drawn off-screen at a picture size.
class SettingsHudLayoutTest : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        KivCore::KSaver::Clear();
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        auto [w, h] = GetParam();
        ASSERT_TRUE(world.Get<engine::Display>().Open(
            {.title = "Pegfall test", .width = w, .height = h, .software = true, .vsync = false}, error))
            << error;
        world.CreateObject("camera")->AddComponent<engine::Camera>();
        panel = game::SettingsHud::Build(world);
        ASSERT_NE(panel, nullptr);
        world.Step(1.0 / 60);
        panel->OpenSettings();
        world.Step(1.0 / 60);
        window = panel->settingsPanelRoot->FindChild("Window");
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        if (const char* dir = std::getenv("PEGFALL_SCREENSHOT_DIR")) {
            auto [w, h] = GetParam();
            std::string error;
            world.Get<engine::Display>().SaveScreenshot(
                (std::filesystem::path(dir) /
                 ("settings_" + std::to_string(w) + "x" + std::to_string(h) + ".png"))
                    .string(),
                error);
        }
        KivCore::KSaver::Clear();
    }
    // The window's rows: every child holding a caption and a control.
    std::vector<SceneObject*> Rows() const {
        std::vector<SceneObject*> rows;
        for (auto& child : window->Children())
            if (child->Children().size() >= 2 && child->Name() != "CloseButton") rows.push_back(child.get());
        std::sort(rows.begin(), rows.end(),
                  [](SceneObject* a, SceneObject* b) { return Of(*a).y > Of(*b).y; });
        return rows;
    }

    testsupport::TempDataDir dir;
    engine::World world{{.headless = false}};
    KivCore::SettingsUIController* panel = nullptr;
    SceneObject* window = nullptr;
};

}  // namespace

TEST_P(SettingsHudLayoutTest, RowsKeepApartInsideTheWindowAndEveryTextFitsItsBox) {
    const Rect windowRect = Of(*window);
    std::vector<SceneObject*> rows = Rows();
    ASSERT_EQ(rows.size(), 8u);  // three switches, two volumes, three video rows
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i]->Name());
        const Rect row = Of(*rows[i]);
        EXPECT_TRUE(Inside(row, windowRect, 2 * kMargin));
        if (i > 0) {
            EXPECT_GE(Of(*rows[i - 1]).y - row.YMax(), kMargin) << "crammed against the row above";
        }
        // The caption's letters stay clear of the row's control.
        auto* caption = rows[i]->Children().front()->GetComponent<engine::UiLabel>();
        ASSERT_NE(caption, nullptr);
        const Rect letters = TextExtent(*caption);
        for (size_t c = 1; c < rows[i]->Children().size(); ++c)
            EXPECT_GE(Of(*rows[i]->Children()[c]).x - letters.XMax(), kMargin) << caption->Text();
    }
    for (auto* label : window->GetComponentsInChildren<engine::UiLabel>()) {
        if (label->Text().empty() || !label->Owner().ActiveInHierarchy()) continue;
        SCOPED_TRACE(label->Text());
        const Rect box = Of(label->Owner());
        const Rect letters = TextExtent(*label);
        EXPECT_LE(letters.width, box.width + 0.5f);
        EXPECT_LE(letters.height, box.height + 0.5f);
        EXPECT_TRUE(Inside(letters, windowRect, kMargin));
    }
}

INSTANTIATE_TEST_SUITE_P(PictureSizes, SettingsHudLayoutTest,
                         ::testing::Values(std::pair{540, 960}, std::pair{1080, 2400}), [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });
