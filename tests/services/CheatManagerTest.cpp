/*
 * Drives the cheat panel through its buttons, the Q key, the bus event and the settings double
 * tap, and checks the effect on the panel, the stock balances, the time scale and the save. The
 * fixture wires the buttons and labels and then wakes the manager by hand. Saves, balances,
 * subscriptions and two callbacks are static and outlive the world, so they are reset around the
 * tests. Tests that click must open the panel first, because buttons under a hidden panel refuse
 * the click. The reset test at the end registers its own scene, so that it can count how often
 * that scene is built.
 */
#include "services/cheats/CheatManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/RBuss.h"
#include "core/save/KSaver.h"
#include "core/settings/SettingsUIController.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "services/cheats/CheatDebugger.h"
#include "services/cheats/CheatREvents.h"
#include "services/stock/StockSave.h"
#include "services/stock/StockStatic.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempDataDir.h"

using namespace KivExtras;
using KivCore::KSaver;
using KivCore::RBuss;

namespace {

class CheatManagerTest : public ::testing::Test {
protected:
    CheatManagerTest() {
        KSaver::Clear();
        RBuss::ClearSubs();
        StockStatic::ResetProcessStateForTests();
        world.BeginConstruction();
        engine::SceneObject* root = world.CreateObject("Cheats");
        manager = root->AddComponent<CheatManager>();
        panel = world.CreateObject("Panel", root);
        manager->cheatRoot = panel;
        // The loop runs over the addresses of the manager's fields, so the assignment fills the
        // fields themselves. The buttons are children of the panel, which is what makes them
        // refuse clicks while it is hidden.
        for (auto* button : {&manager->earnDiamondButton, &manager->earnCoinButton,
                             &manager->earnEmeraldButton, &manager->timescaleDefaultButton,
                             &manager->timescaleFastButton, &manager->timescaleVeryFastButton,
                             &manager->disableCheatButton, &manager->levelButton, &manager->ageButton,
                             &manager->resetSaveButton, &manager->multiplierButton, &manager->increaseButton})
            *button = world.CreateObject("Button", panel)->AddComponent<engine::UiButton>();
        manager->multiplierText = world.CreateObject("Multiplier", panel)->AddComponent<engine::UiLabel>();
        manager->increaseText = world.CreateObject("Increase", panel)->AddComponent<engine::UiLabel>();
        debugger = world.CreateObject("Debugger")->AddComponent<CheatDebugger>();
        world.EndConstruction();
        // Called after the references are filled in. The panel is hidden and the labels are set by
        // the time this returns, since the first test checks both without stepping a frame.
        manager->KAwake();
    }
    ~CheatManagerTest() override {
        // A test may have installed a lambda that refers to its own local counter, so it must not
        // stay behind.
        CheatManager::SpawnNextStage = nullptr;
        KivCore::SettingsUIController::CheatDoubleTapped = nullptr;
        RBuss::ClearSubs();
        StockStatic::ResetProcessStateForTests();
        KSaver::Clear();
    }

    // Two frames make one full press: key down, then key up. Without the release, a second call
    // would inject a key that is already held instead of a new press.
    void PressQ() {
        auto& input = world.Get<engine::Input>();
        input.InjectKey(engine::Key::Q, true);
        world.Step(1.0 / 60);
        input.InjectKey(engine::Key::Q, false);
        world.Step(1.0 / 60);
    }
    static void Open() { RBuss::Publish(CheatREvents::EnableCheatREvent()); }
    // Buttons of a hidden panel do not react.
    static void Click(const engine::Ref<engine::UiButton>& button) { ASSERT_TRUE(button->Click()); }

    // Members are destroyed in reverse order, so the directory outlasts the world.
    testsupport::TempDataDir dir;
    engine::World world;
    CheatManager* manager = nullptr;
    CheatDebugger* debugger = nullptr;
    engine::SceneObject* panel = nullptr;
};

}  // namespace

TEST_F(CheatManagerTest, StartsHiddenWithItsLabelsSet) {
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(manager->IsEnabled());
    EXPECT_EQ(manager->multiplierText->Text(), "Multiplier: 10");
    EXPECT_EQ(manager->increaseText->Text(), "+");
}

TEST_F(CheatManagerTest, QKeyShowsAndHidesThePanelAndTheOffButtonHidesIt) {
    PressQ();
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_TRUE(debugger->IsCheatActive());
    PressQ();
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(debugger->IsCheatActive());

    EXPECT_FALSE(manager->disableCheatButton->Click());  // hidden: no reaction
    PressQ();
    Click(manager->disableCheatButton);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(manager->IsEnabled());
}

TEST_F(CheatManagerTest, SettingsDoubleTapSwitchesThePanelOn) {
    ASSERT_TRUE(KivCore::SettingsUIController::CheatDoubleTapped);
    KivCore::SettingsUIController::CheatDoubleTapped();
    EXPECT_TRUE(panel->ActiveSelf());
    // The callback is static and acts on the manager, so it must disappear together with it.
    // FlushDestroyed completes the destruction without stepping a frame.
    world.Destroy(&manager->Owner());
    world.FlushDestroyed();
    EXPECT_FALSE(KivCore::SettingsUIController::CheatDoubleTapped);
}

TEST_F(CheatManagerTest, MultiplierCyclesThroughPowersOfTen) {
    Open();
    std::vector<std::string> shown;
    // The multiplier starts at 10, so five clicks give 100, 1000 and 10000, wrap to 1 and end at
    // 10 again.
    for (int i = 0; i < 5; ++i) {
        Click(manager->multiplierButton);
        shown.push_back(manager->multiplierText->Text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Multiplier: 100", "Multiplier: 1000", "Multiplier: 10000",
                                               "Multiplier: 1", "Multiplier: 10"}));
}

TEST_F(CheatManagerTest, CurrencyButtonsAddOrRemoveTheMultiplier) {
    Open();
    struct Case {
        // A pointer to member names the button without needing a manager; manager->*c.button then
        // picks that field from the fixture's manager.
        engine::Ref<engine::UiButton> CheatManager::*button;
        StockTypes stock;
    };
    for (Case c : {Case{&CheatManager::earnCoinButton, StockTypes::Coin},
                   Case{&CheatManager::earnDiamondButton, StockTypes::Gem},
                   Case{&CheatManager::earnEmeraldButton, StockTypes::Emerald}}) {
        Click(manager->*c.button);
        Click(manager->*c.button);
        // Two clicks at the starting multiplier of 10 give 20 for each currency.
        EXPECT_FLOAT_EQ(StockStatic::GetStock(c.stock), 20);
    }
    Click(manager->increaseButton);
    EXPECT_EQ(manager->increaseText->Text(), "-");
    Click(manager->multiplierButton);  // 100: more than the balance
    Click(manager->earnCoinButton);
    // Taking 100 from 20 stops at 0 rather than going to -80, and the saved record below holds the
    // same floor.
    EXPECT_FLOAT_EQ(StockStatic::GetStock(StockTypes::Coin), 0);
    EXPECT_FLOAT_EQ(KSaver::GetSaveData<StockSave>().GetStockValue(StockTypes::Coin), 0);
    Click(manager->increaseButton);
    EXPECT_EQ(manager->increaseText->Text(), "+");
}

TEST_F(CheatManagerTest, TimeScaleButtonsOverrideOtherScales) {
    Open();
    // Starting from a stopped clock shows that the buttons set the scale outright: multiplying 0
    // by 1.5 would leave it at 0.
    world.GetTime().SetScale(0);
    Click(manager->timescaleFastButton);
    EXPECT_FLOAT_EQ(world.GetTime().Scale(), 1.5f);
    Click(manager->timescaleVeryFastButton);
    EXPECT_FLOAT_EQ(world.GetTime().Scale(), 3);
    Click(manager->timescaleDefaultButton);
    EXPECT_FLOAT_EQ(world.GetTime().Scale(), 1);
}

TEST_F(CheatManagerTest, LevelButtonAdvancesTheStageThroughTheInstalledCall) {
    Open();
    testsupport::LogRecorder log;
    Click(manager->levelButton);
    // With no call installed the button only logs, so the level button is usable before any stage
    // code has registered itself.
    EXPECT_TRUE(log.Contains("Cheat: no stage to advance."));
    int spawned = 0;
    // The increment counts the call, and the comparison makes the result true, which reports
    // success to the manager.
    CheatManager::SpawnNextStage = [&] { return ++spawned > 0; };
    Click(manager->levelButton);
    EXPECT_EQ(spawned, 1);
    Click(manager->ageButton);  // does nothing
    EXPECT_EQ(spawned, 1);
}

TEST_F(CheatManagerTest, ResetSaveWipesTheRecordsAndTheBalancesInMemory) {
    Open();
    Click(manager->earnCoinButton);
    Click(manager->earnDiamondButton);
    // Confirms that the coins really reached the save, so the zeros after the reset mean
    // something.
    ASSERT_FLOAT_EQ(KSaver::GetSaveData<StockSave>().GetStockValue(StockTypes::Coin), 10);
    Click(manager->resetSaveButton);
    EXPECT_FLOAT_EQ(StockStatic::GetStock(StockTypes::Coin), 0);
    EXPECT_FLOAT_EQ(StockStatic::GetStock(StockTypes::Gem), 0);
    // What the game writes back later no longer brings the old coins back.
    StockStatic::SaveStocks();
    KSaver::Clear();
    EXPECT_FLOAT_EQ(KSaver::GetSaveData<StockSave>().GetStockValue(StockTypes::Coin), 0);
}

TEST(CheatResetTest, ResetStartsTheSceneAgainFromTheFreshRecords) {
    testsupport::TempDataDir dir;
    KSaver::Clear();
    engine::World world;
    int builds = 0;
    engine::Scenes::Register("CheatResetTestScene", [&builds](engine::World& w) {
        ++builds;
        w.BeginConstruction();
        auto* cheats = w.CreateObject("Cheats")->AddComponent<CheatManager>();
        // Only the reset button is wired here. The manager's other references stay unset, so
        // waking it and resetting must work without them.
        cheats->resetSaveButton = w.CreateObject("Reset")->AddComponent<engine::UiButton>();
        w.EndConstruction();
        cheats->KAwake();
    });
    world.LoadScene("CheatResetTestScene");
    ASSERT_EQ(builds, 1);
    auto* cheats = world.FindFirst<CheatManager>();
    ASSERT_TRUE(cheats->resetSaveButton->Click());
    // The count is read after a frame, so a reload that waits for the next step is seen too.
    world.Step(1.0 / 60);
    EXPECT_EQ(builds, 2);
    // There is no fixture here, so the test clears the static state itself.
    RBuss::ClearSubs();
    KivCore::SettingsUIController::CheatDoubleTapped = nullptr;
    StockStatic::ResetProcessStateForTests();
    KSaver::Clear();
}
