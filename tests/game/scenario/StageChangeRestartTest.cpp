#include <gtest/gtest.h>

#include <string>

#include "core/save/KSaver.h"
#include "engine/io/Files.h"
#include "engine/scene/World.h"
#include "gameplay/exp/ExpPanel.h"
#include "gameplay/exp/ExpStatic.h"
#include "gameplay/exp/NextStagePopup.h"
#include "gameplay/features/FeatureOfferPopup.h"
#include "gameplay/shooters/ShooterSave.h"
#include "gameplay/stage/StageBase.h"
#include "gameplay/stage/StageStatic.h"
#include "tests/game/GameProcess.h"
#include "tests/game/SavedGames.h"
#include "tests/support/TempDataDir.h"

using namespace Project;

namespace {

// A player past the tutorial, just started on the fourth stage.
void WriteFourthStage(const testsupport::TempDataDir& dir) {
    gametest::WriteFinishedTutorial(dir);
    gametest::WriteRecord(
        dir, "ShooterSave",
        R"({"LastShooterLevel":1,"LastMinShooterLevelCount":0,"CompletedStageCount":3,"StageInfoList":[)"
        R"({"stage":3,"currentExp":0,"shooterButtonInfoList":[],"slotInfoList":[],"featureInfoList":[]}]})");
}

// Fills the bar of the stage in play, as the last ball of a stage would.
void FillTheBar() {
    ASSERT_TRUE(StageStatic::CurrentStage);
    ExpStatic::IncreaseExp(static_cast<int>(StageStatic::CurrentStage->RequiredExp()));
}

// Steps until the stage-complete popup is up; null when it never comes. No
// offer of a board feature may open on its own on the way.
NextStagePopup* StepUntilStageComplete(engine::World& world) {
    for (int f = 0; f < 60 * 30; ++f) {
        world.Step(1.0 / 60);
        EXPECT_EQ(world.FindFirst<FeatureOfferPopup>(), nullptr) << "frame " << f;
        if (auto* popup = world.FindFirst<NextStagePopup>()) return popup;
    }
    return nullptr;
}

class StageChangeRestart : public ::testing::Test {
protected:
    void SetUp() override { gametest::ResetGameProcess(); }
    void TearDown() override { gametest::ResetGameProcess(); }

    testsupport::TempDataDir dir;
};

TEST_F(StageChangeRestart, QuittingMidChangeKeepsTheCompletedStageAndTheNextOneCompletesAsUsual) {
    WriteFourthStage(dir);
    {
        engine::World world;
        gametest::LoadGameScene(world);
        world.StepSeconds(1.2);
        ASSERT_EQ(StageStatic::CurrentStageIndex, 3);
        FillTheBar();
        ASSERT_EQ(StageStatic::CurrentStageIndex, 4);
        // The old board is still sinking when the player quits.
        world.StepSeconds(1.0);
        ASSERT_TRUE(StageStatic::IsStageChanging);
        ASSERT_EQ(world.FindFirst<NextStagePopup>(), nullptr);
        world.Quit();
    }
    gametest::ResetGameProcess();

    engine::World world;
    gametest::LoadGameScene(world);
    world.StepSeconds(1.2);
    ShooterSave& save = KivCore::KSaver::GetSaveData<ShooterSave>();
    EXPECT_EQ(save.CompletedStageCount, 4);
    ASSERT_EQ(StageStatic::CurrentStageIndex, 4);
    EXPECT_FALSE(StageStatic::IsStageChanging);
    EXPECT_EQ(ExpStatic::Temp().CurrentExpRP.Value(), 0);
    EXPECT_EQ(ExpStatic::Temp().MaxExpRP.Value(), StageStatic::CurrentStage->RequiredExp());
    ExpPanel* bar = world.FindFirst<ExpPanel>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->stageText->Text(), "Level 5");

    // The stage restarted on completes with its popup and leads on.
    FillTheBar();
    EXPECT_EQ(save.CompletedStageCount, 5);
    NextStagePopup* popup = StepUntilStageComplete(world);
    ASSERT_NE(popup, nullptr) << "no stage-complete popup after the restart";
    ASSERT_TRUE(popup->continueButton->Click());
    world.StepSeconds(0.5);
    EXPECT_FALSE(StageStatic::IsStageChanging);
    EXPECT_EQ(StageStatic::CurrentStageIndex, 5);
    EXPECT_EQ(bar->stageText->Text(), "Level 6");
}

}  // namespace
