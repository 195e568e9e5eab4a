/*
 * Checks when a haptic request reaches the device, and with which clip, through a backend that
 * lists what it was told to play. A request has to pass the player's switch and a gate that stays
 * shut for half a second of game time after each vibration. The switches are static, so the
 * fixture turns them on for each test. Clip table and save can be changed first, because the
 * manager wakes only when a test calls Start(). One test begins at the audio side instead and
 * follows a sound's haptic to the same device.
 */
#include "services/haptics/HapticManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/audio/AudioData.h"
#include "core/audio/AudioManager.h"
#include "core/audio/AudioStatic.h"
#include "core/events/RBuss.h"
#include "core/settings/SettingsSave.h"
#include "core/settings/SettingsUIController.h"
#include "services/haptics/RecordingHapticBackend.h"
#include "tests/support/TempDataDir.h"

using namespace KivExtras;
using KivCore::HapticTypes;
using KivCore::SettingsUIController;

namespace {

class HapticManagerTest : public ::testing::Test {
protected:
    HapticManagerTest() {
        KivCore::KSaver::Clear();
        SettingsUIController::IsHapticActive.SetValue(true);
        SettingsUIController::IsSfxActive.SetValue(true);
        manager = world.CreateObject("Haptics")->AddComponent<HapticManager>();
        manager->UseDefaultClips();
        manager->backend = device;
    }
    ~HapticManagerTest() override {
        KivCore::RBuss::ClearSubs();
        KivCore::KSaver::Clear();
    }
    // Kept out of the constructor so that a test can alter clips or saved settings first. KAwake
    // has to come before KStart.
    void Start() {
        manager->KAwake();
        manager->KStart();
    }
    std::vector<std::string> Felt() const {
        std::vector<std::string> clips;
        for (const auto& v : device->Played()) clips.push_back(v.clip);
        return clips;
    }

    testsupport::TempDataDir dir;
    engine::World world;
    // Shared with the manager, so the recorded clips stay readable here even after the manager is
    // destroyed.
    std::shared_ptr<RecordingHapticBackend> device = std::make_shared<RecordingHapticBackend>();
    HapticManager* manager = nullptr;
};

}  // namespace

TEST_F(HapticManagerTest, OneVibrationPerHalfSecondOfGameTime) {
    Start();
    manager->GiveHaptic(HapticTypes::LightImpact);
    world.StepSeconds(0.3);
    manager->GiveHaptic(HapticTypes::HeavyImpact);  // dropped, not queued
    world.StepSeconds(0.15);
    // At 0.45 s the gate is still shut. After 0.1 s more it is past the half second, and the list
    // then goes straight from LightImpact to Success, so the request made in between was not kept.
    EXPECT_EQ(Felt(), std::vector<std::string>{"LightImpact"});
    world.StepSeconds(0.1);
    manager->GiveHaptic(HapticTypes::Success);
    EXPECT_EQ(Felt(), (std::vector<std::string>{"LightImpact", "Success"}));

    // While the game is paused the gate stays shut.
    world.GetTime().SetScale(0);
    world.StepSeconds(2);
    EXPECT_FALSE(manager->CanGive());
    world.GetTime().SetScale(1);
    // The two paused seconds did not count, so the wait after Success still needs its full half
    // second.
    world.StepSeconds(0.55);
    EXPECT_TRUE(manager->CanGive());
}

TEST_F(HapticManagerTest, PresetWithoutItsOwnClipUsesSoftImpact) {
    manager->hapticClipDict.Remove(HapticTypes::Warning);
    Start();
    manager->GiveHaptic(HapticTypes::Warning);
    ASSERT_EQ(device->Played().size(), 1u);
    EXPECT_EQ(device->Played()[0].clip, "SoftImpact");
    // Only the clip is replaced; the device still learns which preset was asked for.
    EXPECT_EQ(device->Played()[0].fallbackPreset, HapticTypes::Warning);
}

TEST_F(HapticManagerTest, RefusedRequestsLeaveTheGateOpen) {
    Start();
    manager->GiveHaptic(HapticTypes::None);
    EXPECT_TRUE(manager->CanGive());
    SettingsUIController::IsHapticActive.SetValue(false);
    EXPECT_TRUE(manager->IsDisable());
    manager->GiveHaptic(HapticTypes::Selection);
    EXPECT_TRUE(manager->CanGive());
    EXPECT_TRUE(device->Played().empty());
    SettingsUIController::IsHapticActive.SetValue(true);
    // No time has passed since the two refusals, so this plays only because neither of them shut
    // the gate.
    manager->GiveHaptic(HapticTypes::Selection);
    EXPECT_EQ(Felt(), std::vector<std::string>{"Selection"});
}

TEST_F(HapticManagerTest, StartAppliesTheSavedSwitch) {
    // The fixture has set the live switch to on, so the manager is disabled below only if starting
    // it reads the save.
    KivCore::KSaver::GetSaveData<KivCore::SettingsSave>().isHapticActive = false;
    Start();
    EXPECT_TRUE(manager->IsDisable());
    manager->GiveHaptic(HapticTypes::Success);
    EXPECT_TRUE(device->Played().empty());
}

TEST_F(HapticManagerTest, NoClipAtAllVibratesWithNothingAndDoesNotThrow) {
    // This removes SoftImpact as well, so the usual substitute is missing too. The device then
    // gets the preset but no clip.
    manager->hapticClipDict.Clear();
    Start();
    EXPECT_NO_THROW(manager->GiveHaptic(HapticTypes::MediumImpact));
    EXPECT_TRUE(device->Played().empty());
    EXPECT_EQ(device->FallbackPreset(), HapticTypes::MediumImpact);
}

TEST_F(HapticManagerTest, SoundsCarryTheirHapticEvenWithEffectsOff) {
    auto* audio = world.CreateObject("Audio")->AddComponent<KivCore::AudioManager>();
    audio->UseDefaultAudio();
    audio->KAwake();
    Start();
    // Turning effects off mutes the sound alone; the haptic has its own switch, which is still on.
    SettingsUIController::IsSfxActive.SetValue(false);
    KivCore::AudioData coin;
    coin.targetClipList = {"coin"};
    coin.hapticType = HapticTypes::Success;
    KivCore::AudioStatic::PlayFx(&coin);
    EXPECT_EQ(Felt(), std::vector<std::string>{"Success"});

    // Once the haptics service is gone, sounds play on without one.
    world.Destroy(&manager->Owner());
    world.FlushDestroyed();
    // Effects go back on so that the sound is really played and asks for its haptic with no
    // service left to answer.
    SettingsUIController::IsSfxActive.SetValue(true);
    EXPECT_NO_THROW(KivCore::AudioStatic::PlayFx(&coin));
}

TEST(RecordingHapticBackendTest, QuietUnlessAsked) {
    RecordingHapticBackend device;
    // The preset is set before the clip, because each recorded entry carries the preset in force
    // when it was played.
    device.SetFallbackPreset(HapticTypes::RigidImpact);
    device.PlayClip({"RigidImpact", 0.03f, 1});
    ASSERT_EQ(device.Played().size(), 1u);
    EXPECT_EQ(device.Played()[0].fallbackPreset, HapticTypes::RigidImpact);
    device.Clear();
    EXPECT_TRUE(device.Played().empty());
}
