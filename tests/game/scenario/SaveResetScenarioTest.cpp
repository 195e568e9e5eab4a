#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/RBuss.h"
#include "core/save/KSaver.h"
#include "core/scenes/SceneREvents.h"
#include "engine/scene/World.h"
#include "gameplay/shooters/ShooterSave.h"
#include "services/cheats/CheatManager.h"
#include "services/stock/StockSave.h"
#include "tests/game/GameProcess.h"
#include "tests/support/TempDataDir.h"

using KivCore::RBuss;

namespace {

// The testers' Reset Save on the real game scene: the records start afresh
// and the scene is started again, announced on the bus like any change.
TEST(SaveResetScenario, TheReloadAfterAResetIsAnnouncedAndReadsTheFreshRecords) {
    gametest::ResetGameProcess();
    testsupport::TempDataDir dir;
    engine::World world;
    gametest::LoadGameScene(world);
    std::vector<std::string> log;
    RBuss::OnEvent<KivCore::SceneREvents::SceneChangeStartedREvent>().Subscribe(
        [&log](const auto& e) { log.push_back("started " + e.NewSceneName); });
    RBuss::OnEvent<KivCore::SceneREvents::SceneChangeFinishedREvent>().Subscribe(
        [&log](const auto& e) { log.push_back("finished " + e.NewSceneName); });
    world.StepSeconds(1.2);
    auto& progress = KivCore::KSaver::GetSaveData<Project::ShooterSave>();
    progress.CompletedStageCount = 3;
    progress.Save();

    auto* cheats = world.FindFirst<KivExtras::CheatManager>(true);
    ASSERT_NE(cheats, nullptr);
    engine::Ref<KivExtras::CheatManager> before(cheats);
    ASSERT_TRUE(cheats->resetSaveButton && cheats->cheatRoot);
    cheats->cheatRoot->SetActive(true);  // the testers' panel is open
    ASSERT_TRUE(cheats->resetSaveButton->Click());
    EXPECT_EQ(log, (std::vector<std::string>{"started Game Scene", "finished Game Scene"}));

    world.Step(1.0 / 60);  // the scene is built again at the frame's end
    EXPECT_FALSE(before) << "the old scene's objects are gone";
    EXPECT_NE(world.FindFirst<KivExtras::CheatManager>(true), nullptr);
    EXPECT_EQ(world.ActiveScene().Name(), "Game Scene");
    EXPECT_EQ(KivCore::KSaver::GetSaveData<Project::ShooterSave>().CompletedStageCount, 0);
    EXPECT_EQ(log.size(), 2u);
    gametest::ResetGameProcess();
}

}  // namespace
