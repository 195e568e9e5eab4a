/*
 * Boots the real game headlessly with GameSession::Prepare and Start over an empty temporary data
 * folder, then steps the world until the loading scene gives way to the game scene. From there the
 * tests inspect the managers, the tutorial, the settings panel and the cheat reset by clicking
 * buttons directly and stepping. Managers and collector data are reached through static members,
 * so the fixture resets the process before and after each test. The retry test needs a process
 * without earlier registrations and therefore runs in a child.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/audio/AudioManager.h"
#include "core/managers/CoreManager.h"
#include "core/save/SaveManager.h"
#include "core/scenes/FaderManager.h"
#include "core/scenes/KSceneManager.h"
#include "core/settings/SettingsManager.h"
#include "core/settings/SettingsUIController.h"
#include "core/update/KComponentManager.h"
#include "core/update/UpdateManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/ui/UiCanvas.h"
#include "game/GameSession.h"
#include "game/hud/SettingsHud.h"
#include "game/hud/SettingsVolumeSliders.h"
#include "gameplay/boosters/BoosterManager.h"
#include "gameplay/damage/DamageNumberManager.h"
#include "gameplay/drag/DragManager.h"
#include "gameplay/effects/ParticleManager.h"
#include "gameplay/exp/ExpManager.h"
#include "gameplay/plinko/BallCollector.h"
#include "gameplay/plinko/BallCollectorController.h"
#include "gameplay/plinko/BallManager.h"
#include "gameplay/shooters/ShooterManager.h"
#include "gameplay/shooters/ShooterStatic.h"
#include "gameplay/stage/StageManager.h"
#include "publisher/PublisherPortBridge.h"
#include "publisher/monetization/AdsManager.h"
#include "services/cheats/CheatManager.h"
#include "services/haptics/HapticManager.h"
#include "services/pools/PoolManager.h"
#include "services/popups/PopupManager.h"
#include "services/stock/StockManager.h"
#include "services/tutorial/KTutorialManager.h"
#include "tests/game/GameProcess.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempDataDir.h"

namespace {

using engine::SceneObject;
using engine::World;

// The true argument includes inactive objects, so a manager on a hidden object is counted as well.
template <class T>
size_t CountInScene(engine::Scene& scene) {
    size_t count = 0;
    for (const auto& root : scene.Roots()) count += root->GetComponentsInChildren<T>(true).size();
    return count;
}

// How many of T the world holds, the persistent scene included.
template <class T>
size_t Count(World& world) {
    size_t count = CountInScene<T>(world.ActiveScene());
    // The active scene can be the persistent one itself; without this check its components would
    // be counted twice.
    if (&world.PersistentScene() != &world.ActiveScene()) count += CountInScene<T>(world.PersistentScene());
    return count;
}

// The program's start, headless, from an empty data folder.
class BootTest : public ::testing::Test {
protected:
    // The order matters: leftovers of an earlier test are cleared first, Prepare gets the data
    // folder, and Start then fills the world. The fatal asserts keep a test body from running on a
    // world that failed to start.
    void SetUp() override {
        gametest::ResetGameProcess();
        std::string error;
        ASSERT_TRUE(game::GameSession::Prepare({.dataDir = folder.Path().string()}, error)) << error;
        ASSERT_TRUE(game::GameSession::Start(world, error)) << error;
    }
    // The world quits while the session and the data folder are still in place, so whatever is
    // saved on the way out goes to the temporary folder. The override is cleared afterwards,
    // before the fixture's members are destroyed.
    void TearDown() override {
        world.Quit();
        game::GameSession::Finish();
        engine::DataFolder::ClearOverride();
        gametest::ResetGameProcess();
    }

    // Steps until the game scene is shown; false when it never comes.
    bool RunUntilGameScene(double limitSeconds = 20) {
        // The limit is simulated time, not real time: 20 seconds at 1/60 is about 1200 steps. The
        // scene is checked before each step, so no step is taken when it is already there, and
        // once more after the last.
        for (double t = 0; t < limitSeconds; t += kStep) {
            if (world.ActiveScene().Name() == "Game Scene") return true;
            world.Step(kStep);
        }
        return world.ActiveScene().Name() == "Game Scene";
    }

    // The game scene's settings panel, hidden or not.
    KivCore::SettingsUIController* SettingsPanel() {
        // Searches inactive objects too, because the panel starts hidden. Null means no root holds
        // one.
        for (const auto& root : world.ActiveScene().Roots())
            if (auto* c = root->GetComponentInChildren<KivCore::SettingsUIController>(true)) return c;
        return nullptr;
    }

    static constexpr double kStep = 1.0 / 60;
    // Members are destroyed in reverse order: the world goes first, then its data folder, and the
    // recorder last, so it still covers what is logged during teardown.
    testsupport::LogRecorder log;
    testsupport::TempDataDir folder;
    World world{{.headless = true}};
};

TEST_F(BootTest, TheLoadingSceneComesFirstAndMovesOnToTheGameScene) {
    EXPECT_EQ(world.ActiveScene().Name(), "LoadingScene");
    // Half a second is too short for the boot to finish, so the loading scene must still be
    // showing; a scene change that ignored the boot chain would be caught here.
    world.StepSeconds(0.5);
    EXPECT_EQ(world.ActiveScene().Name(), "LoadingScene") << "the boot chain holds the game scene back";
    ASSERT_TRUE(RunUntilGameScene());
    world.StepSeconds(0.5);
    EXPECT_EQ(world.ActiveScene().Name(), "Game Scene");
    EXPECT_TRUE(log.Contains("Bootstrap started."));
    // The port reaches the publisher: the bridge is what is installed.
    EXPECT_NE(dynamic_cast<KivExtras::PubSystem::PublisherPortBridge*>(&KivCore::PublisherPort::Get()),
              nullptr);
}

TEST_F(BootTest, EveryManagerOfTheGameSceneIsThereOnce) {
    ASSERT_TRUE(RunUntilGameScene());
    world.StepSeconds(0.5);

    // Each pointer is reduced to a flag, so a missing manager is reported by name and the rest of
    // the list is still checked.
    const std::vector<std::pair<const char*, bool>> instances = {
        {"CoreManager", KivCore::CoreManager::Instance != nullptr},
        {"KComponentManager", KivCore::KComponentManager::Instance != nullptr},
        {"SaveManager", KivCore::SaveManager::Instance != nullptr},
        {"SettingsManager", KivCore::SettingsManager::Instance != nullptr},
        {"AudioManager", KivCore::AudioManager::Instance != nullptr},
        {"HapticManager", KivExtras::HapticManager::Instance != nullptr},
        {"KSceneManager", KivCore::KSceneManager::Instance != nullptr},
        {"FaderManager", KivCore::FaderManager::Instance != nullptr},
        {"PoolManager", KivExtras::PoolManager::Instance != nullptr},
        {"KTutorialManager", KivExtras::KTutorialManager::Instance != nullptr},
        {"BallManager", Project::BallManager::Instance != nullptr},
        {"DamageNumberManager", Project::DamageNumberManager::Instance != nullptr},
        {"StageManager", Project::StageManager::Instance != nullptr},
        {"ExpManager", Project::ExpManager::Instance != nullptr},
        {"ShooterManager", Project::ShooterManager::Instance != nullptr},
        {"DragManager", Project::DragManager::Instance != nullptr},
        {"BoosterManager", Project::BoosterManager::Instance != nullptr},
        {"AdsManager", KivExtras::MonetizationSystems::AdsManager::Instance != nullptr},
    };
    for (const auto& [name, set] : instances) EXPECT_TRUE(set) << name << ".Instance";

    // The music plays from the game scene on.
    ASSERT_NE(KivCore::AudioManager::Instance->musicSource.Get(), nullptr);
    // Follows a fatal null check, since a missing source would otherwise be dereferenced here.
    EXPECT_TRUE(KivCore::AudioManager::Instance->musicSource->IsPlaying());

    // Those without an Instance of their own: one each in the world.
    EXPECT_EQ(Count<KivCore::UpdateManager>(world), 1u);
    EXPECT_EQ(Count<KivExtras::PopupManager>(world), 1u);
    EXPECT_EQ(Count<KivExtras::StockManager>(world), 1u);
    EXPECT_EQ(Count<KivExtras::CheatManager>(world), 1u);
    EXPECT_EQ(Count<Project::ParticleManager>(world), 1u);
    // AdsManager is in the Instance list above as well; that check shows it exists, this one that
    // there is no second copy.
    EXPECT_EQ(Count<KivExtras::MonetizationSystems::AdsManager>(world), 1u);
}

// The data folder is empty, so there is no saved progress that could put the tutorial past its
// first task.
TEST_F(BootTest, TheTutorialsFirstTaskStartsOnAFreshGame) {
    ASSERT_TRUE(RunUntilGameScene());
    world.StepSeconds(1);
    auto* tutorial = KivExtras::KTutorialManager::Instance.Get();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->IsTutorialStarted());
    ASSERT_NE(tutorial->ActiveTask(), nullptr);
    EXPECT_EQ(tutorial->ActiveTask()->GetID(), "TutorialTask_0_Init");
}

TEST_F(BootTest, TheSettingsPanelOpensFromTheHudAndSavesWhenItCloses) {
    ASSERT_TRUE(RunUntilGameScene());
    world.StepSeconds(0.5);
    KivCore::SettingsUIController* settings = SettingsPanel();
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(settings->openButton.Get(), nullptr);
    // Closed to begin with, which makes the later check after the click meaningful.
    EXPECT_FALSE(settings->settingsPanelRoot->ActiveSelf());

    settings->openButton->Click();
    world.Step(kStep);
    EXPECT_TRUE(settings->settingsPanelRoot->ActiveSelf());
    auto* sliders = settings->Owner().GetComponent<game::SettingsVolumeSliders>();
    ASSERT_NE(sliders, nullptr);
    // Full volume is the starting value when no settings have been saved.
    EXPECT_FLOAT_EQ(sliders->musicSlider->Value(), 1.0f);
    // Sliders run from 0 to 1 while the file holds whole percentages: 0.25 is expected as 25, and
    // the 0.5 below as 50.
    sliders->musicSlider->SetValue(0.25f);
    sliders->sfxSlider->SetValue(0.5f);
    settings->closeButton->Click();
    world.Step(kStep);

    EXPECT_FALSE(settings->settingsPanelRoot->ActiveSelf());
    // Read from disk after the close button's step, so this proves the write and not just the
    // values in memory. The search is for exact text, without a space after the colon.
    std::string saved = engine::Files::Read(folder.File("Settings.kiv")).contents;
    EXPECT_NE(saved.find("\"musicVolume\":25"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"sfxVolume\":50"), std::string::npos) << saved;
}

TEST_F(BootTest, CheatPanelOpensAboveTheSettingsPanelAndItsResetLeavesNoCollectorLevel) {
    ASSERT_TRUE(RunUntilGameScene());
    world.StepSeconds(0.5);
    KivCore::SettingsUIController* settings = SettingsPanel();
    ASSERT_NE(settings, nullptr);
    settings->openButton->Click();
    world.Step(kStep);
    // The button is pressed twice, a tenth of a second apart, and the cheats are expected to be
    // enabled after the second press.
    settings->cheatButton->Click();
    world.StepSeconds(0.1);
    settings->cheatButton->Click();
    auto* cheats = world.FindFirst<KivExtras::CheatManager>();
    ASSERT_NE(cheats, nullptr);
    ASSERT_TRUE(cheats->IsEnabled());
    // The collector list asserted on further down is filled during this time.
    world.StepSeconds(2);  // the first stage and its collectors
    auto* cheatCanvas = cheats->cheatRoot->GetComponent<engine::UiCanvas>();
    ASSERT_NE(cheatCanvas, nullptr);
    EXPECT_GT(cheatCanvas->sortOrder, game::SettingsHud::kSortOrder);  // drawn over the panel's backdrop

    // Collector levels bought in the old game.
    Project::ShooterStatic::IncreaseBonus(Project::BonusTypes::CollectorLevel, 5);
    // The bonus and the collector upgrades are kept in separate static places that do not vanish
    // with a scene. Both are raised here, so that the reset has to clear both.
    Project::BallCollectorController::Upgrade(5);
    ASSERT_FALSE(Project::BallCollectorController::BallCollectorList.empty());
    // Proves the upgrade reached a collector; without it, the zeros expected after the reset could
    // be there from the start.
    ASSERT_GT(Project::BallCollectorController::BallCollectorList[0]->UpgradedMultiplier, 0);

    // Fatal, because a refused click would leave the old game running and the checks below would
    // say nothing about the reset.
    ASSERT_TRUE(cheats->resetSaveButton->Click());
    // Leaves time for the reset to end up in the game scene again, with its collectors created
    // anew.
    world.StepSeconds(3);
    ASSERT_EQ(world.ActiveScene().Name(), "Game Scene");
    EXPECT_EQ(Project::ShooterStatic::GetBonus(Project::BonusTypes::CollectorLevel), 0);
    EXPECT_EQ(Project::BallCollectorController::TotalCollectorUpgrades, 0);
    for (auto& collector : Project::BallCollectorController::BallCollectorList) {
        // The list is static, so an entry could refer to a collector of the old scene. This stops
        // the test before such an entry is dereferenced.
        ASSERT_TRUE(collector);
        EXPECT_EQ(collector->UpgradedMultiplier, 0);
    }
}

}  // namespace

namespace {

// A malformed catalog fails the start with its name; once mended, a second
// start in the same process registers everything. A fresh process of its own,
// since a successful registration anywhere before would hide the retry.
TEST(BootRetryTest, AFailedRegistrationCanBeRetriedInTheSameProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child breaks a copy of the assets, so the real folder stays untouched. The quoted name
    // replaced is 17 characters long, quotes included, and is the first entry, hence
    // managerList[0] in the message. Each ofstream is a temporary that closes at the end of its
    // statement, so the text is on disk before Prepare reads it. The store is cleared after each
    // edit so that the file is read again. Exit code 0 needs the first start to fail with that
    // message and the second to succeed with the game scene registered.
    EXPECT_EXIT(
        {
            testsupport::LogRecorder log;
            testsupport::TempDataDir data;
            testsupport::TempDataDir assets;
            std::filesystem::copy(
                engine::AssetStore::Folder(), assets.Path(),
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
            const auto catalog = assets.File("GameManagersCatalog.json");
            const std::string good = engine::Files::Read(catalog).contents;
            std::string bad = good;
            bad.replace(bad.find("\"TutorialManager\""), 17, "\"NoSuchManager\"");
            std::ofstream(catalog, std::ios::trunc) << bad;
            engine::AssetStore::SetFolder(assets.Path());
            engine::AssetStore::Clear();

            std::string error;
            const bool first = game::GameSession::Prepare({.dataDir = data.Path().string()}, error);
            const bool named =
                error.find("managerList[0] names no template ('NoSuchManager')") != std::string::npos;
            std::ofstream(catalog, std::ios::trunc) << good;
            engine::AssetStore::Clear();
            error.clear();
            const bool second = game::GameSession::Prepare({.dataDir = data.Path().string()}, error);
            std::exit(!first && named && second && engine::Scenes::Has("Game Scene") ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
