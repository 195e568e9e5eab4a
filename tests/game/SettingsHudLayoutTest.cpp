/*
 * Draws the settings window and the views of the game off-screen at two picture sizes and measures
 * where letters, boxes and plates end up. The settings fixture builds only the window; the game
 * fixture runs the whole scene through the tutorial, the board, the merge offer and the
 * stage-complete popup. Layout is compared in canvas units, while taps, pixels and world-space
 * texts are compared in screen pixels. With PEGFALL_SCREENSHOT_DIR set, the views are also saved
 * as pictures.
 */
#include "game/hud/SettingsHud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/events/RBuss.h"
#include "core/save/KSaver.h"
#include "core/settings/SettingsUIController.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/exp/NextStagePopup.h"
#include "gameplay/plinko/BallCollector.h"
#include "gameplay/plinko/BoardPieces.h"
#include "gameplay/shooters/MergePopup.h"
#include "gameplay/shooters/ShooterBase.h"
#include "gameplay/shooters/ShooterREvents.h"
#include "gameplay/shooters/ShooterStatic.h"
#include "gameplay/stage/StageBase.h"
#include "gameplay/upgrades/ShooterUpgradeButton_AddShooter.h"
#include "services/tutorial/TutorialHandUITapper.h"
#include "tests/game/GameProcess.h"
#include "tests/game/SavedGames.h"
#include "tests/support/TempDataDir.h"

namespace {

using engine::Rect;
using engine::SceneObject;

constexpr float kMargin = 16;  // canvas units

// In canvas units; an object without a UiRect gives a default Rect.
Rect Of(SceneObject& o) {
    auto* r = o.GetComponent<engine::UiRect>();
    return r ? r->CanvasRect() : Rect{};
}

// Where a label's letters are, at the size it draws them.
Rect TextExtent(const engine::UiLabel& label) {
    Rect box = Of(label.Owner());
    engine::Vec2 size = label.ShownSize();
    // Any alignment other than Left is measured as centred. A text 80 wide in a box from x = 100
    // to 300 starts at 200 - 40 = 160.
    float x = label.hAlign == engine::HAlign::Left ? box.x : box.Center().x - size.x / 2;
    return {x, box.Center().y - size.y / 2, size.x, size.y};
}

// The picture at that size, drawn by SDL's software renderer without a screen.
void OpenOffScreen(engine::World& world, std::pair<int, int> size) {
    // SDL picks its video driver when video starts, so this has to be set before the display is
    // opened.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    ASSERT_TRUE(world.Get<engine::Display>().Open({.title = "Pegfall test",
                                                   .width = size.first,
                                                   .height = size.second,
                                                   .software = true,
                                                   .vsync = false},
                                                  error))
        << error;
}

// A rectangle exactly `margin` away from an edge still counts as inside.
bool Inside(Rect inner, Rect outer, float margin) {
    return inner.x >= outer.x + margin && inner.XMax() <= outer.XMax() - margin &&
           inner.y >= outer.y + margin && inner.YMax() <= outer.YMax() - margin;
}

// The game's settings window, open, drawn off-screen at a picture size.
class SettingsHudLayoutTest : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        KivCore::KSaver::Clear();
        OpenOffScreen(world, GetParam());
        world.CreateObject("camera")->AddComponent<engine::Camera>();
        panel = game::SettingsHud::Build(world);
        ASSERT_NE(panel, nullptr);
        // The window is built closed; one frame passes before it is opened and another after, so
        // the rectangles the tests read come from a frame with the window open.
        world.Step(1.0 / 60);
        panel->OpenSettings();
        world.Step(1.0 / 60);
        window = panel->settingsPanelRoot->FindChild("Window");
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        // TearDown also runs after a failed test, so the picture shows the layout that failed. A
        // picture that cannot be saved does not fail the test, since the error text is not looked
        // at.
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
        // The close button is left out by name, because by its children alone it could pass for a
        // row.
        for (auto& child : window->Children())
            if (child->Children().size() >= 2 && child->Name() != "CloseButton") rows.push_back(child.get());
        // Canvas y grows upwards, so the highest row comes first and rows[i - 1] is the one above
        // rows[i].
        std::sort(rows.begin(), rows.end(),
                  [](SceneObject* a, SceneObject* b) { return Of(*a).y > Of(*b).y; });
        return rows;
    }

    // Declared before the world, so the folder is removed only after the world is gone.
    testsupport::TempDataDir dir;
    engine::World world{{.headless = false}};
    KivCore::SettingsUIController* panel = nullptr;
    SceneObject* window = nullptr;
};

}  // namespace

TEST_P(SettingsHudLayoutTest, RowsKeepApartInsideTheWindowAndEveryTextFitsItsBox) {
    const Rect windowRect = Of(*window);
    std::vector<SceneObject*> rows = Rows();
    // A row that vanished would otherwise pass the checks below by not being looked at.
    ASSERT_EQ(rows.size(), 8u);  // three switches, two volumes, three video rows
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i]->Name());
        const Rect row = Of(*rows[i]);
        // Rows keep 2 * 16 = 32 units from each edge of the window, twice what single texts must
        // keep.
        EXPECT_TRUE(Inside(row, windowRect, 2 * kMargin));
        if (i > 0) {
            // The gap runs from the bottom of the upper row to the top of this one: with the upper
            // row at y = 400 and this one at y = 300 and 60 high, it is 400 - 360 = 40.
            EXPECT_GE(Of(*rows[i - 1]).y - row.YMax(), kMargin) << "crammed against the row above";
        }
        // The caption's letters stay clear of the row's control.
        auto* caption = rows[i]->Children().front()->GetComponent<engine::UiLabel>();
        ASSERT_NE(caption, nullptr);
        const Rect letters = TextExtent(*caption);
        // Child 0 is the caption, and the other children must lie to its right. The letters are
        // measured and not the caption's box, since the box may reach under the control without
        // harm to the picture.
        for (size_t c = 1; c < rows[i]->Children().size(); ++c)
            EXPECT_GE(Of(*rows[i]->Children()[c]).x - letters.XMax(), kMargin) << caption->Text();
    }
    for (auto* label : window->GetComponentsInChildren<engine::UiLabel>()) {
        if (label->Text().empty() || !label->Owner().ActiveInHierarchy()) continue;
        SCOPED_TRACE(label->Text());
        const Rect box = Of(label->Owner());
        const Rect letters = TextExtent(*label);
        // Half a unit of slack keeps fractions in the measured text size from failing a text that
        // just fits.
        EXPECT_LE(letters.width, box.width + 0.5f);
        EXPECT_LE(letters.height, box.height + 0.5f);
        EXPECT_TRUE(Inside(letters, windowRect, kMargin));
    }
}

// Gives test names such as 540x960; GoogleTest accepts only letters, digits and underscores in
// them.
std::string SizeName(const testing::TestParamInfo<std::pair<int, int>>& info) {
    return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
}
// Both suites run at 9:16 and at the much taller 9:20, so a layout that holds only for one shape
// of screen fails.
const auto kPictureSizes = ::testing::Values(std::pair{540, 960}, std::pair{1080, 2400});

INSTANTIATE_TEST_SUITE_P(PictureSizes, SettingsHudLayoutTest, kPictureSizes, SizeName);

namespace {

constexpr float kPlateMargin = 6;  // canvas units: clear of a plate's outline

// A player past the tutorial on the third stage with coins to spend and
// three shooters at work.
void WriteGameInPlay(const testsupport::TempDataDir& dir) {
    // Gives one JSON object without a trailing comma; the caller joins the slots with commas, as
    // WriteSavedGame puts the text between the brackets of slotInfoList unchanged.
    auto slot = [](const std::string& id, int level) {
        return R"({"id":")" + id + R"(","isFirstTimeSet":true,"isEmpty":false,"isLocked":false,)" +
               R"("placedShooterLevel":)" + std::to_string(level) + "}";
    };
    gametest::WriteSavedGame(
        dir, 2, 56,
        slot("ACTIVE_SLOT_0", 3) + "," + slot("ACTIVE_SLOT_1", 2) + "," + slot("ACTIVE_SLOT_2", 1));
}

// Both corners are converted and the rectangle is rebuilt from them, so its size is scaled along
// with its position.
Rect ToScreen(const engine::UiCanvas& canvas, Rect r) {
    return Rect::FromMinMax(canvas.CanvasToScreen(r.Min()), canvas.CanvasToScreen(r.Max()));
}

// Rectangles that only share an edge do not overlap: for spans 0 to 10 and 10 to 20 the test 10 <
// 10 is false.
bool Overlap(Rect a, Rect b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

// The game scene drawn off-screen at a picture size, as the program shows it.
class GameViewsLayoutTest : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    // The scene is not loaded here, because a test that wants a saved game must write it before
    // loading.
    void SetUp() override {
        gametest::ResetGameProcess();
        OpenOffScreen(world, GetParam());
    }
    void TearDown() override { gametest::ResetGameProcess(); }

    // Called in the middle of a test, since one test passes through several views; `view` keeps
    // their file names apart. Without the folder variable it does nothing.
    void Shot(const std::string& view) {
        const char* folder = std::getenv("PEGFALL_SCREENSHOT_DIR");
        if (!folder) return;
        auto [w, h] = GetParam();
        std::string error;
        world.Get<engine::Display>().SaveScreenshot(
            (std::filesystem::path(folder) /
             (view + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png"))
                .string(),
            error);
    }

    // Every shown text of the interface under `root`: its letters fit its
    // box, lie on the picture, keep clear of the edges of the plate they are
    // drawn on, and run across no other picture on that plate. Returns how
    // many texts it looked at.
    int ExpectTextsInsideTheirBoxes(const engine::SceneObject& root) {
        int checked = 0;
        for (engine::UiLabel* label : root.GetComponentsInChildren<engine::UiLabel>()) {
            if (label->Text().empty() || !label->Owner().ActiveInHierarchy()) continue;
            // A canvas that is not in screen space has no place on the picture to compare with, so
            // its labels are skipped and not counted.
            engine::UiCanvas* canvas = label->Owner().GetComponent<engine::UiRect>()->Canvas();
            if (!canvas || !canvas->ScreenSpace()) continue;
            SCOPED_TRACE(label->Owner().Parent()->Name() + "/" + label->Owner().Name() + ": " +
                         label->Text());
            ++checked;
            const Rect box = Of(label->Owner());
            const Rect letters = TextExtent(*label);
            EXPECT_LE(letters.width, box.width + 0.5f);
            EXPECT_LE(letters.height, box.height + 0.5f);
            EXPECT_TRUE(Inside(letters, canvas->RootRect(), kPlateMargin)) << "off the picture";
            // The plate is the nearest object above the label that has a picture. A label with
            // none above it has only its box and the edges of the picture to keep to.
            engine::SceneObject* plate = label->Owner().Parent();
            while (plate && !plate->GetComponent<engine::UiImage>()) plate = plate->Parent();
            if (!plate) continue;
            EXPECT_TRUE(Inside(letters, Of(*plate), kPlateMargin)) << "on " << plate->Name();
            for (engine::UiImage* other : plate->GetComponentsInChildren<engine::UiImage>()) {
                if (&other->Owner() == plate || !other->Owner().ActiveInHierarchy()) continue;
                bool holdsTheLabel = false;
                // The walk starts at the label's own object. As the plate is the nearest picture
                // above it, the picture found here is one on the label's own object, which its
                // letters are meant to cover.
                for (const engine::SceneObject* o = &label->Owner(); o; o = o->Parent())
                    holdsTheLabel = holdsTheLabel || o == &other->Owner();
                if (holdsTheLabel) continue;
                EXPECT_FALSE(Overlap(letters, Of(other->Owner()))) << "runs across " << other->Owner().Name();
            }
        }
        // Callers demand a minimum, so a view whose texts are all hidden or empty cannot pass
        // unchecked.
        return checked;
    }
    // Game time in steps of 1/20 s (the tweens' longest step): each step
    // draws a picture, and a tall one takes a while.
    static constexpr double kPlayStep = 0.05;
    void Play(double seconds) { world.StepSeconds(seconds, kPlayStep); }

    testsupport::TempDataDir dir;
    engine::World world{{.headless = false}};
};

}  // namespace

// The fresh game's first purchase: the tapping hand presses the buy button's
// coin face and hides none of its price, and a tap where its finger is buys.
TEST_P(GameViewsLayoutTest, TheTutorialHandPressesTheBuyButtonAndLeavesItsPriceReadable) {
    // No save is written first, so the game begins as a first start, with the tutorial.
    gametest::LoadGameScene(world);
    Play(1.2 + 4.6);  // the board, then the welcome step
    auto* tapper = world.FindFirst<KivExtras::TutorialHandUITapper>();
    ASSERT_NE(tapper, nullptr);
    Play(0.4);  // the tapping pulse at its fullest
    Shot("tutorial_hand");
    Project::ShooterUpgradeButton_AddShooter* button = Project::ShooterStatic::PurchaseButton.Get();
    ASSERT_TRUE(button && button->purchaseButton && button->priceText);
    engine::UiLabel& price = *button->priceText;
    EXPECT_NE(price.Text().find("FREE"), std::string::npos);

    // The price's letters look the same with the hand as without it.
    engine::Display& display = world.Get<engine::Display>();
    // The price is measured in canvas units but compared pixel by pixel, so its place is converted
    // to the screen first.
    const Rect letters = ToScreen(*price.Owner().GetComponent<engine::UiRect>()->Canvas(), TextExtent(price));
    // Copies the pixels under the price's letters out of the current picture, clamped to the
    // picture's edges. Screen y and the rows of the buffer run in opposite directions: in a
    // picture 960 high, y = 0 is read from row 959.
    auto lettersPixels = [&] {
        std::vector<uint8_t> rgba;
        std::string error;
        EXPECT_TRUE(display.ReadPicture(rgba, error)) << error;
        const int w = static_cast<int>(display.PictureSize().x),
                  h = static_cast<int>(display.PictureSize().y);
        std::vector<uint8_t> out;
        for (int y = std::max(0, static_cast<int>(letters.y));
             y < std::min(h, static_cast<int>(letters.YMax())); ++y)
            for (int x = std::max(0, static_cast<int>(letters.x));
                 x < std::min(w, static_cast<int>(letters.XMax())); ++x)
                for (int c = 0; c < 4; ++c)
                    out.push_back(rgba[(static_cast<size_t>(h - 1 - y) * w + x) * 4 + c]);
        return out;
    };
    std::vector<uint8_t> withHand = lettersPixels();
    // Two empty lists would compare equal, so a price that lies off the picture must stop the test
    // here.
    ASSERT_FALSE(withHand.empty());
    // Only the model is hidden, and a frame is stepped so that the picture is drawn anew without
    // it. It is shown again afterwards because the tap below is aimed by its rectangle.
    tapper->modelRoot->SetActive(false);
    world.Step(1.0 / 60);
    EXPECT_TRUE(withHand == lettersPixels()) << "the hand hides part of \"" << price.Text() << "\"";
    tapper->modelRoot->SetActive(true);
    world.Step(1.0 / 60);

    // The fingertip is on the coin face, and a tap there buys the shooter.
    auto* hand = tapper->modelRoot->GetComponentInChildren<engine::UiImage>();
    ASSERT_NE(hand, nullptr);
    const Rect handRect = hand->Owner().GetComponent<engine::UiRect>()->ScreenRect();
    // The finger points up, so its tip is taken 5% of the height below the top edge: a hand 200
    // high whose top is at 500 gives 490.
    const engine::Vec2 fingertip{handRect.Center().x, handRect.YMax() - handRect.height * 0.05f};
    // The hand is drawn over the button but must not take the tap itself.
    EXPECT_EQ(world.Get<engine::UiSystem>().TopmostSelectableAt(fingertip), button->purchaseButton.Get());
    int bought = 0;
    // Subscribed before the press, so a purchase made on either the press or the release is
    // counted, and one made on both would give 2.
    KivCore::RBuss::OnEvent<Project::ShooterREvents::ShooterPurchasedREvent>().Subscribe(
        [&](const auto&) { ++bought; });
    engine::Input& input = world.Get<engine::Input>();
    // Press and release go into separate frames, as a real tap does, so the interface handles one
    // after the other.
    input.InjectPointerDown(fingertip);
    world.Step(1.0 / 60);
    input.InjectPointerUp(fingertip);
    world.Step(1.0 / 60);
    EXPECT_EQ(bought, 1);
}

// A game in play, then the merge offer over it, then the stage-complete popup:
// every text the player sees stays inside its box.
TEST_P(GameViewsLayoutTest, EveryTextOfTheBoardAndItsPopupsStaysInsideItsBox) {
    // The scene reads the records while it loads, so they have to be in the folder before that.
    WriteGameInPlay(dir);
    gametest::LoadGameScene(world);
    // 50 steps of 0.05 s, enough for the stage to be in place, which the next line checks.
    Play(2.5);
    ASSERT_TRUE(Project::StageStatic::CurrentStage);
    {
        SCOPED_TRACE("board, its HUD and the upgrade panel");
        Shot("board");
        int checked = 0;
        for (engine::UiCanvas* canvas : world.Get<engine::UiSystem>().RootCanvases())
            if (canvas->ScreenSpace() && canvas->Owner().ActiveInHierarchy())
                checked += ExpectTextsInsideTheirBoxes(canvas->Owner());
        EXPECT_GE(checked, 15);  // counters, bar, upgrade cards, board features
        // The cups, on the picture, and their multipliers, drawn in the
        // world, clear of the cups' sides.
        engine::Camera* camera = engine::Camera::Main(world);
        ASSERT_NE(camera, nullptr);
        std::vector<Project::BallCollector*> cups = world.FindAll<Project::BallCollector>();
        ASSERT_FALSE(cups.empty());
        for (Project::BallCollector* cup : cups) {
            ASSERT_TRUE(cup->multiplyText && cup->rend);
            SCOPED_TRACE(cup->multiplyText->text);
            // The cup's width in world units, its scale included; half of it on each side of the
            // centre must lie within the camera's view.
            const float body = cup->rend->size.x * cup->rend->GetTransform().LossyScale().x;
            const float x = cup->rend->GetTransform().Position().x;
            const Rect view = camera->ViewRect();
            EXPECT_TRUE(x - body / 2 >= view.x && x + body / 2 <= view.XMax()) << "off the picture";
            // The text's drawn size is in pixels, so the free width is converted too. A body 1
            // unit wide with a margin of 0.1 at 80 pixels per unit leaves 0.8 * 80 = 64 pixels.
            const float room =
                (body - 2 * Project::BoardPieces::kCollectorLabelMargin) * camera->PixelsPerUnit();
            EXPECT_LE(cup->multiplyText->DrawnSize(*camera, world.Get<engine::Display>().Fonts()).x,
                      room + 0.5f);
        }
    }
    {
        SCOPED_TRACE("merge offer");
        Project::ShooterBase *a = nullptr, *b = nullptr, *merged = nullptr;
        // A false result is the good one here; the shooter comes back through the second argument.
        ASSERT_FALSE(Project::ShooterStatic::SpawnShooter(3, a));
        ASSERT_FALSE(Project::ShooterStatic::SpawnShooter(3, b));
        ASSERT_TRUE(Project::ShooterStatic::TryMergeShooters(a, b, merged));
        // The merged shooter is switched on and the event published by the test itself, since the
        // merge is called directly and not made by a player's move. Two shooters of level 3 give
        // the level 4 that the offer names.
        merged->Owner().SetActive(true);
        KivCore::RBuss::Publish(Project::ShooterREvents::ShooterMergedREvent(merged));
        Play(1.0);
        auto* offer = world.FindFirst<Project::MergePopup>();
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->levelText->Text(), "Get a Level 4 shooter");
        Shot("merge_offer");
        EXPECT_GE(ExpectTextsInsideTheirBoxes(offer->Owner()), 3);
        // The offer is closed and given a second to go away, so that it does not lie over the next
        // view.
        offer->pop->ClosePopup();
        Play(1.0);
    }
    {
        SCOPED_TRACE("stage complete");
        // The full requirement is added to the 56 points already saved, so the stage is completed
        // whatever its requirement is.
        Project::ExpStatic::IncreaseExp(static_cast<int>(Project::StageStatic::CurrentStage->RequiredExp()));
        Project::NextStagePopup* popup = nullptr;
        // The popup's moment is not fixed, so it is polled for after each step, for up to 15 s of
        // game time; the loop ends as soon as it is found.
        for (double t = 0; t < 15 && !popup; t += kPlayStep) {
            world.Step(kPlayStep);
            popup = world.FindFirst<Project::NextStagePopup>();
        }
        ASSERT_NE(popup, nullptr);
        // A second for the popup to finish opening, so that the texts are measured at rest.
        Play(1.0);
        Shot("stage_complete");
        EXPECT_GE(ExpectTextsInsideTheirBoxes(popup->Owner()), 4);
    }
}

INSTANTIATE_TEST_SUITE_P(PictureSizes, GameViewsLayoutTest, kPictureSizes, SizeName);
