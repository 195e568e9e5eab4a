/*
 * Checks that saved settings reach the switches, mixer and sliders, that using the panel does not
 * rewrite the record, and that closing it restores the time scale it found. A test may first write
 * a record with SaveEarlierChoices; Start then loads the scene, so the record has to be in place
 * before it. The switch flags are static and outlive the world, which is why they are set to true
 * on both sides of a test.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "core/audio/AudioManager.h"
#include "core/save/KSaver.h"
#include "core/settings/SettingsManager.h"
#include "core/settings/SettingsSave.h"
#include "core/settings/SettingsUIController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/scene/World.h"
#include "game/hud/SettingsVolumeSliders.h"
#include "gameplay/shooters/ShooterManager.h"
#include "services/popups/PopupDisplay.h"
#include "tests/game/GameProcess.h"
#include "tests/support/TempDataDir.h"

using KivCore::SettingsSave;
using KivCore::SettingsUIController;

namespace {

class SettingsScenario : public ::testing::Test {
protected:
    void SetUp() override {
        gametest::ResetGameProcess();
        for (auto* flag : Flags()) flag->SetValue(true);
    }
    void TearDown() override {
        gametest::ResetGameProcess();
        for (auto* flag : Flags()) flag->SetValue(true);
    }
    static std::array<KivCore::ReactiveFlag*, 3> Flags() {
        return {&SettingsUIController::IsHapticActive, &SettingsUIController::IsSfxActive,
                &SettingsUIController::IsMusicActive};
    }

    // A record the game itself wrote in an earlier run: every switch off,
    // music at 30 and effects at 40.
    void SaveEarlierChoices() {
        SettingsSave& save = KivCore::KSaver::GetSaveData<SettingsSave>();
        save.isHapticActive = save.isSfxActive = save.isMusicActive = false;
        save.musicVolume = 30;
        save.sfxVolume = 40;
        KivCore::KSaver::SaveData<SettingsSave>();
        // Cleared after saving, so that the scene takes the choices from the file and not from the
        // record in memory.
        KivCore::KSaver::Clear();
    }
    // The panel goes into a member because the fatal assertion of GoogleTest needs a function that
    // returns void.
    void Start() {
        gametest::LoadGameScene(world);
        world.Step(1.0 / 60);
        panel = world.FindFirst<SettingsUIController>(true);
        ASSERT_NE(panel, nullptr);
    }
    std::string SettingsFile() const { return engine::Files::Read(dir.File("Settings.kiv")).contents; }
    // One frame with the key down and one with it up, so that calls in a row count as separate
    // presses.
    void PressBack() {
        world.Get<engine::Input>().InjectKey(engine::Key::Escape, true);
        world.Step(1.0 / 60);
        world.Get<engine::Input>().InjectKey(engine::Key::Escape, false);
        world.Step(1.0 / 60);
    }
    // An unknown name gives 99, far from any level expected here, so the comparison fails with a
    // readable number.
    float Db(const char* name) { return world.Get<engine::AudioSystem>().NamedVolumeDb(name).value_or(99); }

    testsupport::TempDataDir dir;
    engine::World world;
    SettingsUIController* panel = nullptr;
};

TEST_F(SettingsScenario, SavedSwitchesAndVolumesAreAppliedAtStart) {
    SaveEarlierChoices();
    Start();
    EXPECT_EQ(KivCore::SettingsManager::Instance->settingsUIController.Get(), panel);
    for (auto* flag : Flags()) EXPECT_FALSE(flag->Value());
    for (auto* toggle : {panel->hapticToggle.Get(), panel->sfxToggle.Get(), panel->musicToggle.Get()}) {
        EXPECT_FALSE(toggle->IsActive);
        // Each switch has two images, and exactly the one for its state may be active.
        EXPECT_TRUE(toggle->deActiveImage->Owner().ActiveSelf());
        EXPECT_FALSE(toggle->activeImage->Owner().ActiveSelf());
    }
    auto* audio = world.FindFirst<KivCore::AudioManager>();
    ASSERT_NE(audio, nullptr);
    EXPECT_TRUE(audio->IsAudioDisabled());
    EXPECT_TRUE(world.Get<engine::AudioSystem>().Muted(engine::AudioChannel::Music));

    // The master volume at once, the record's three half a second later.
    EXPECT_FLOAT_EQ(Db("MasterVolume"), 0);
    world.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Db("MasterVolume"), 0);
    EXPECT_NEAR(Db("MusicVolume"), 20 * std::log10(0.3f), 1e-4);  // about -10.46 dB
    EXPECT_NEAR(Db("SfxVolume"), 20 * std::log10(0.4f), 1e-4);    // about -7.96 dB

    auto* sliders = world.FindFirst<game::SettingsVolumeSliders>(true);
    ASSERT_NE(sliders, nullptr);
    // The sliders work in fractions while the record holds whole numbers: 30 becomes 0.3 and 40
    // becomes 0.4.
    EXPECT_FLOAT_EQ(sliders->musicSlider->Value(), 0.3f);
    EXPECT_FLOAT_EQ(sliders->sfxSlider->Value(), 0.4f);
}

TEST_F(SettingsScenario, OpeningAndClosingThePanelLeavesTheRecordByteForByte) {
    SaveEarlierChoices();
    const std::string before = SettingsFile();
    // Guards the comparisons below: with a missing record both sides could be empty and still be
    // equal.
    ASSERT_NE(before.find("\"musicVolume\":30"), std::string::npos) << before;
    Start();
    // At once, before the mixer has followed the record: game time stops
    // while the panel is open, so the delayed step has not run yet.
    panel->openButton->Click();
    ASSERT_TRUE(panel->_isSettingsPanelOpened);
    panel->closeButton->Click();
    EXPECT_FALSE(panel->_isSettingsPanelOpened);
    EXPECT_EQ(SettingsFile(), before);

    // Second round, now that the delayed volume step has run and the panel opens on a mixer that
    // already follows the record.
    world.StepSeconds(1);
    panel->openButton->Click();
    world.Step(1.0 / 60);
    panel->closeButton->Click();
    EXPECT_EQ(SettingsFile(), before);
    // The back key works both ways: it opens the closed panel and closes the open one.
    PressBack();
    ASSERT_TRUE(panel->_isSettingsPanelOpened);
    PressBack();
    EXPECT_FALSE(panel->_isSettingsPanelOpened);
    EXPECT_EQ(SettingsFile(), before);
}

TEST_F(SettingsScenario, APopupsFreezeSurvivesTheSettingsAndTheBackKey) {
    Start();
    world.StepSeconds(1);
    auto* shooters = world.FindFirst<Project::ShooterManager>();
    ASSERT_NE(shooters, nullptr);
    // A merge this far past the start level brings up the popup, whose freeze the rest of the test
    // follows.
    shooters->OnShooterMerged(shooters->mergePopupStartLevel + 3);
    auto* popup = world.FindFirst<KivExtras::PopupDisplay>();
    ASSERT_NE(popup, nullptr);
    world.Step(1.0 / 60);
    ASSERT_EQ(world.GetTime().Scale(), 0);

    // The popup covers the gear, so the back key does not reach it.
    for (int i = 0; i < 3; ++i) PressBack();
    // Three presses, not two: if the key did reach the panel, an even number would open and close
    // it again and hide the fact.
    EXPECT_FALSE(panel->_isSettingsPanelOpened);
    EXPECT_EQ(world.GetTime().Scale(), 0);

    // Opened and closed anyway, the panel hands back the freeze it found.
    panel->OpenSettings();
    panel->CloseSettings();
    // Must be 0, not 1: setting the scale to 1 on closing would restart the game underneath the
    // popup.
    EXPECT_EQ(world.GetTime().Scale(), 0);

    popup->ClosePopup();
    world.StepSeconds(1);
    EXPECT_EQ(world.GetTime().Scale(), 1);
    // With the popup gone the key reaches the panel again, and the scale goes from 1 to 0 and back
    // to 1, since this time the panel found a running game.
    PressBack();
    EXPECT_TRUE(panel->_isSettingsPanelOpened);
    EXPECT_EQ(world.GetTime().Scale(), 0);
    PressBack();
    EXPECT_EQ(world.GetTime().Scale(), 1);
}

}  // namespace
