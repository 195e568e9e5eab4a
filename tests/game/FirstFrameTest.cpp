/*
 * Loads the game scene headless and reads the texts of the interface as a player would see them,
 * frame by frame. One test writes a saved game first and compares the counters and the experience
 * bar with it after a single step. The other runs a first start and a saved game for a while and
 * looks for leftover template texts. The save has to be written before the scene is loaded, and
 * process-wide state is reset around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/NumberHelper.h"
#include "engine/io/Files.h"
#include "engine/scene/World.h"
#include "engine/ui/UiLabel.h"
#include "gameplay/exp/ExpPanel.h"
#include "gameplay/stage/StageBase.h"
#include "gameplay/stage/StageManager.h"
#include "services/stock/StockCounterCard.h"
#include "tests/game/GameProcess.h"
#include "tests/game/SavedGames.h"
#include "tests/support/TempDataDir.h"

namespace {

// A player an hour in: 6,428 coins, on the tenth stage with 56 experience.
void WriteSavedGame(const testsupport::TempDataDir& dir) {
    // Stage indexes count from zero: nine completed stages put the player on index 9, which the
    // bar shows as Level 10.
    gametest::WriteSavedGame(dir, 9, 56);
}

// Every text the interface holds now that is shown, with its object's name.
std::vector<std::string> ShownTexts(engine::World& world) {
    std::vector<std::string> out;
    for (engine::UiLabel* label : world.FindAll<engine::UiLabel>())
        if (label->Owner().ActiveInHierarchy() && !label->Text().empty())
            out.push_back(label->Owner().Name() + ": " + label->Text());
    return out;
}

class FirstFrameTest : public ::testing::Test {
protected:
    void SetUp() override { gametest::ResetGameProcess(); }
    void TearDown() override { gametest::ResetGameProcess(); }

    testsupport::TempDataDir dir;
    engine::World world;
};

TEST_F(FirstFrameTest, CountersAndTheBarShowTheSavedValuesFromTheFirstFrame) {
    WriteSavedGame(dir);
    gametest::LoadGameScene(world);
    world.Step(1.0 / 60);  // the first frame that is drawn

    std::vector<KivExtras::StockCounterCard*> cards = world.FindAll<KivExtras::StockCounterCard>();
    ASSERT_FALSE(cards.empty());
    for (KivExtras::StockCounterCard* card : cards) {
        if (!card->Owner().ActiveInHierarchy() || !card->CounterTextField()) continue;
        // These amounts must match the ones gametest::WriteSavedGame puts in StockSave; a stock
        // other than coins or gems is expected to be 0.
        int saved = card->stockType == KivExtras::StockTypes::Coin  ? 6428
                    : card->stockType == KivExtras::StockTypes::Gem ? 3
                                                                    : 0;
        std::string shown = card->convertToDigit
                                ? KivCore::NumberHelper::ToAbbreviate(KivCore::Decimal(saved), false)
                                : std::to_string(saved);
        EXPECT_EQ(card->CounterTextField()->Text(), shown) << card->Owner().Name();
    }

    Project::ExpPanel* bar = world.FindFirst<Project::ExpPanel>();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(Project::StageManager::Instance.Get(), nullptr);
    // Asked of the manager by index, so this check does not need CurrentStage, which is only
    // required further down.
    int64_t required = Project::StageManager::Instance->RequiredExpOf(9);
    ASSERT_GT(required, 0);
    EXPECT_EQ(bar->expText->Text(),
              "56/" + KivCore::NumberHelper::ToAbbreviate(KivCore::Decimal(required), false));
    EXPECT_EQ(bar->stageText->Text(), "Level 10");

    // Once the stage is in place the bar reads the same.
    world.StepSeconds(1.5);
    ASSERT_TRUE(Project::StageStatic::CurrentStage);
    EXPECT_EQ(Project::StageStatic::CurrentStage->RequiredExp(), required);
    EXPECT_EQ(bar->stageText->Text(), "Level 10");
}

TEST_F(FirstFrameTest, NoTemplateTextIsEverShown) {
    for (bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "a saved game" : "a first start");
        // Each pass gets its own reset, folder and world, so the saved game is not read on top of
        // what the first start left in the process.
        gametest::ResetGameProcess();
        testsupport::TempDataDir folder;
        if (saved) WriteSavedGame(folder);
        engine::World game;
        gametest::LoadGameScene(game);
        // 150 frames of 1/60 s cover the first 2.5 s, so a template text that shows for one frame
        // only is caught too.
        for (int frame = 0; frame < 150; ++frame) {
            game.Step(1.0 / 60);
            for (const std::string& text : ShownTexts(game)) {
                EXPECT_EQ(text.find('#'), std::string::npos) << "frame " << frame << ": " << text;
                EXPECT_EQ(text.find("0/0"), std::string::npos) << "frame " << frame << ": " << text;
            }
            // One bad text would otherwise be reported again on each later frame.
            if (HasFailure()) return;
        }
    }
}

}  // namespace
