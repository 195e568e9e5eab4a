/*
 * Exercises the settings panel together with the audio manager, the settings manager and the save
 * file, without a window. The fixture builds the panel at once, but the managers only in StartUp,
 * so a test can first prepare a saved file or mixer levels. Effects are observed from outside:
 * mixer volumes, played sounds, haptic requests, published events and the text of Settings.kiv.
 * Static flags and callbacks are shared between tests, so the constructor sets them and the
 * destructor detaches those that point into the fixture.
 */
#include "core/settings/SettingsUIController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/audio/AudioManager.h"
#include "core/audio/AudioStatic.h"
#include "core/events/RBuss.h"
#include "core/save/SaveREvents.h"
#include "core/settings/SettingsManager.h"
#include "core/settings/SettingsPanelView.h"
#include "core/settings/SettingsREvents.h"
#include "core/settings/SettingsSave.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "tests/support/TempDataDir.h"

using namespace KivCore;
using engine::AudioBus;
using engine::AudioChannel;

namespace {

// Stands in for the device and keeps the requested types in order, so a test can compare the whole
// sequence.
struct HapticSpy : IHapticReceiver {
    std::vector<HapticTypes> given;
    void GiveHaptic(HapticTypes type) override { given.push_back(type); }
};

class SettingsUIControllerTest : public ::testing::Test {
protected:
    SettingsUIControllerTest() {
        KSaver::Clear();
        // The switches are static, so one that an earlier test turned off would otherwise still be
        // off here.
        for (ReactiveFlag* f : {&SettingsUIController::IsHapticActive, &SettingsUIController::IsSfxActive,
                                &SettingsUIController::IsMusicActive})
            f->SetValue(true);
        SettingsUIController::CheatDoubleTapped = [this] { ++cheats; };
        RBuss::OnEvent<SettingsREvents::SettingsOpenedREvent>().Subscribe(
            [this](auto&) { events.push_back("opened"); });
        RBuss::OnEvent<SettingsREvents::SettingsClosedREvent>().Subscribe([this](auto&) {
            events.push_back("closed");
            // Reads the file at the very moment of closing. Comparing this copy with the file at
            // the end shows whether the record was written before or after the panel closed.
            fileAtClose = SettingsFile();
        });
        RBuss::OnEvent<SaveREvents::SavedREvent>().Subscribe([this](auto&) { events.push_back("saved"); });
        AudioStatic::SetHapticReceiver(&haptics, world.CreateObject("haptics"));
    }
    ~SettingsUIControllerTest() override {
        // The callback captures this fixture and the receiver is one of its members, so both must
        // be detached before they are destroyed.
        SettingsUIController::CheatDoubleTapped = nullptr;
        AudioStatic::ClearHapticReceiver(&haptics);
        RBuss::ClearSubs();
        KSaver::Clear();
    }

    // The managers as the builder makes them: audio and settings awake, then started.
    void StartUp() {
        audioManager = world.CreateObject("Audio")->AddComponent<AudioManager>();
        audioManager->UseDefaultAudio();
        settingsManager = world.CreateObject("Settings")->AddComponent<SettingsManager>();
        // The panel is assigned before either manager wakes, so it is in place when the settings
        // manager starts.
        settingsManager->settingsUIController = panel;
        audioManager->KAwake();
        settingsManager->KAwake();
        audioManager->KStart();
        settingsManager->KStart();
    }
    void PressBack() {
        // Press and release each get a frame of their own, so two calls in a row are seen as two
        // separate presses.
        world.Get<engine::Input>().InjectKey(engine::Key::Escape, true);
        world.Step(1.0 / 60);
        world.Get<engine::Input>().InjectKey(engine::Key::Escape, false);
        world.Step(1.0 / 60);
    }
    std::string SettingsFile() const { return engine::Files::Read(dir.File("Settings.kiv")).contents; }
    bool FileSays(const std::string& text, const std::string& member) const {
        return text.find(member) != std::string::npos;
    }
    size_t EffectsPlayed() const {
        size_t n = 0;
        // The comparison adds 1 for an effect and 0 for anything else, such as music.
        for (const auto& p : audio.Played()) n += p.channel == AudioChannel::Effects;
        return n;
    }

    // Declaration order matters: the directory exists before the world and is removed after it,
    // and the audio reference and the panel both need the world to be there first.
    testsupport::TempDataDir dir;
    engine::World world;
    engine::AudioSystem& audio = world.Get<engine::AudioSystem>();
    SettingsUIController* panel = SettingsPanelView::Build(world);
    AudioManager* audioManager = nullptr;
    SettingsManager* settingsManager = nullptr;
    HapticSpy haptics;
    std::vector<std::string> events;
    std::string fileAtClose;
    int cheats = 0;
};

}  // namespace

TEST_F(SettingsUIControllerTest, FreshInstallSetsMasterAtOnceAndTheRestHalfASecondLater) {
    // -30 dB is a marker that differs from the expected 0 dB, so a bus still at -30 has not been
    // set yet.
    for (AudioBus bus : {AudioBus::Master, AudioBus::Music, AudioBus::Effects}) audio.SetVolumeDb(bus, -30);
    StartUp();
    EXPECT_EQ(SettingsManager::Instance.Get(), settingsManager);
    EXPECT_FLOAT_EQ(*audio.NamedVolumeDb("MasterVolume"), 0);
    EXPECT_FLOAT_EQ(*audio.NamedVolumeDb("MusicVolume"), -30);
    // 0.45 s is just before the delayed step and the further 0.1 s goes just past it, which
    // brackets the half second.
    world.StepSeconds(0.45);
    EXPECT_FLOAT_EQ(audio.VolumeDb(AudioBus::Effects), -30);
    world.StepSeconds(0.1);
    EXPECT_FLOAT_EQ(*audio.NamedVolumeDb("MusicVolume"), 0);
    EXPECT_FLOAT_EQ(*audio.NamedVolumeDb("SfxVolume"), 0);
    for (SettingsToggle* t : {panel->hapticToggle.Get(), panel->sfxToggle.Get(), panel->musicToggle.Get()})
        EXPECT_TRUE(t->IsActive);
    EXPECT_TRUE(SettingsUIController::IsSfxActive.Value());
    EXPECT_FALSE(panel->settingsPanelRoot->ActiveSelf());
    EXPECT_TRUE(panel->openButton->Owner().ActiveSelf());
    // The fresh record was written with its defaults in declaration order.
    EXPECT_EQ(SettingsFile().rfind("\xEF\xBB\xBF{\"qualityIndex\":-1,\"resolutionIndex\":-1,", 0), 0u);
}

TEST_F(SettingsUIControllerTest, SavedEffectsOffSilenceEffectsButHapticsStillPlay) {
    // The file is made through the save code itself rather than by hand, so its format matches
    // what the start will read.
    KSaver::GetSaveData<SettingsSave>().isSfxActive = false;
    KSaver::SaveData<SettingsSave>();
    KSaver::Clear();  // the next start reads the file
    StartUp();
    EXPECT_FALSE(SettingsUIController::IsSfxActive.Value());
    EXPECT_FALSE(panel->sfxToggle->IsActive);
    EXPECT_TRUE(panel->sfxToggle->deActiveImage->Owner().ActiveSelf());
    EXPECT_FALSE(panel->sfxToggle->activeImage->Owner().ActiveSelf());
    EXPECT_TRUE(audioManager->IsAudioDisabled());
    // Gives the click a haptic of its own, so that the request can be told apart from the silenced
    // sound.
    audioManager->GetDefaultAudioData(DefaultAudioDataTypes::Click)->hapticType = HapticTypes::Selection;
    AudioStatic::PlayFx(DefaultAudioDataTypes::Click);
    EXPECT_EQ(EffectsPlayed(), 0u);
    EXPECT_EQ(haptics.given, std::vector<HapticTypes>{HapticTypes::Selection});
}

TEST_F(SettingsUIControllerTest, ButtonsOpenAndCloseWithTimeStoppedBetween) {
    StartUp();
    ASSERT_TRUE(panel->openButton->Click());
    EXPECT_EQ(world.GetTime().Scale(), 0);
    // Opening swaps the two objects: the panel root appears and the open button disappears, and
    // closing reverses it.
    EXPECT_TRUE(panel->_isSettingsPanelOpened);
    EXPECT_TRUE(panel->settingsPanelRoot->ActiveSelf());
    EXPECT_FALSE(panel->openButton->Owner().ActiveSelf());
    EXPECT_EQ(audio.Played().back().sound, "whoosh");

    // Changed while the panel is open, to give the close button something new to write.
    panel->musicToggle->OnClick();
    ASSERT_TRUE(panel->closeButton->Click());
    EXPECT_EQ(world.GetTime().Scale(), 1);
    EXPECT_FALSE(panel->settingsPanelRoot->ActiveSelf());
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed", "saved"}));
    // The close button writes the record before the panel closes.
    EXPECT_TRUE(FileSays(fileAtClose, "\"isMusicActive\":false"));
    // Counts the whole sequence, including the whoosh heard on opening.
    EXPECT_EQ(EffectsPlayed(), 2u);
}

TEST_F(SettingsUIControllerTest, BackKeyTogglesThePanelSilentlyAndSavesAfterClosing) {
    StartUp();
    // Taken after the start, because sounds played while starting up must not count against the
    // key.
    const size_t playedBefore = audio.Played().size();
    PressBack();
    EXPECT_TRUE(panel->_isSettingsPanelOpened);
    panel->hapticToggle->OnClick();
    PressBack();
    EXPECT_FALSE(panel->_isSettingsPanelOpened);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed", "saved"}));
    // Here the order is the reverse of the close button's: at the closing event the file still
    // holds the old value, and the new one is written afterwards.
    EXPECT_TRUE(FileSays(fileAtClose, "\"isHapticActive\":true"));
    EXPECT_TRUE(FileSays(SettingsFile(), "\"isHapticActive\":false"));
    EXPECT_EQ(audio.Played().size(), playedBefore);
}

TEST_F(SettingsUIControllerTest, SwitchActsAtOnceAndWritesNothing) {
    StartUp();
    const std::string before = SettingsFile();
    panel->musicToggle->OnClick();
    EXPECT_FALSE(SettingsUIController::IsMusicActive.Value());
    // The switch mutes the channel but does not stop the track, so the music can be heard again
    // without being restarted.
    EXPECT_TRUE(audio.Muted(AudioChannel::Music));
    EXPECT_TRUE(audio.MusicPlaying());
    panel->sfxToggle->OnClick();
    EXPECT_TRUE(audioManager->IsAudioDisabled());
    panel->sfxToggle->OnClick();
    EXPECT_FALSE(audioManager->IsAudioDisabled());
    // The switches change only the running state; the file keeps its old text until something
    // saves.
    EXPECT_EQ(SettingsFile(), before);
}

TEST_F(SettingsUIControllerTest, VolumesBecomeMixerDecibelsAndAreSaved) {
    StartUp();
    // Gets past the delayed half of the start, so the starting volumes have already been applied
    // when the test sets its own.
    world.StepSeconds(0.6);
    panel->SetMusicVolume(50);
    panel->SetSfxVolume(0);
    panel->SetMasterVolume(-5);
    // The percentage is taken as an amplitude: 20 * log10(0.5) is about -6.02 dB. The logarithm
    // has no finite value at 0, so 0 and anything below it give the floor of -80 dB.
    EXPECT_NEAR(*audio.NamedVolumeDb("MusicVolume"), -6.0206f, 1e-3f);
    EXPECT_FLOAT_EQ(*audio.NamedVolumeDb("SfxVolume"), -80);
    EXPECT_FLOAT_EQ(*audio.NamedVolumeDb("MasterVolume"), -80);
    panel->SaveSettings();
    const std::string file = SettingsFile();
    EXPECT_TRUE(FileSays(file, "\"musicVolume\":50")) << file;
    EXPECT_TRUE(FileSays(file, "\"sfxVolume\":0")) << file;
}

TEST_F(SettingsUIControllerTest, CheatButtonDoubleTapUsesRealTime) {
    StartUp();
    panel->OpenSettings();  // game time stands still; the taps are timed on the real clock
    struct Case {
        double gap;
        int expected;
    };
    // The two gaps lie on either side of the limit for a double tap: 0.25 s counts and 0.35 s does
    // not.
    for (Case c : {Case{0.25, 1}, Case{0.35, 0}}) {
        SCOPED_TRACE(c.gap);
        cheats = 0;
        // A full second keeps the first tap from pairing with the last tap of the previous case.
        world.StepSeconds(1.0);
        panel->cheatButton->Click();
        world.StepSeconds(c.gap);
        panel->cheatButton->Click();
        EXPECT_EQ(cheats, c.expected);
    }
    cheats = 0;
    world.StepSeconds(1.0);
    // Three taps 0.1 s apart make two pairs, first with second and second with third; a pair does
    // not use up its later tap.
    for (int i = 0; i < 3; ++i) {
        panel->cheatButton->Click();
        world.StepSeconds(0.1);
    }
    EXPECT_EQ(cheats, 2);  // each tap pairs with the one before it

    cheats = 0;
    // Enabling the panel again does not restore the listener, so even two immediate taps count for
    // nothing.
    panel->Owner().SetActive(false);
    panel->Owner().SetActive(true);
    panel->cheatButton->Click();
    panel->cheatButton->Click();
    EXPECT_EQ(cheats, 0);  // the taps are heard only until the panel is first disabled
}

TEST_F(SettingsUIControllerTest, VersionText) {
    EXPECT_EQ(panel->noticeVersionText->Text(), std::string("Version: TZO_") + PEGFALL_PROJECT_VERSION);
    // The version is static, so it is put back for the tests that run later.
    const std::string saved = SettingsUIController::ApplicationVersion;
    SettingsUIController::ApplicationVersion = "1.2";
    panel->SetVersion();
    EXPECT_EQ(panel->noticeVersionText->Text(), "Version: TZO_1.2");
    SettingsUIController::ApplicationVersion = saved;
}

TEST(SettingsResolutionsTest, EachSizeOnceInTheOrderFirstMet) {
    using R = SettingsUIController::Resolution;
    struct Case {
        std::vector<R> modes;
        std::vector<R> expected;
    };
    // Width and height are compared in order, so 1080x1920 and 1920x1080 are two different sizes.
    // Repeats are dropped even when other sizes lie between them.
    const Case cases[] = {
        {{}, {}},
        {{{1920, 1080}, {1920, 1080}, {1280, 720}, {1920, 1080}, {800, 600}},
         {{1920, 1080}, {1280, 720}, {800, 600}}},
        {{{1080, 1920}, {1920, 1080}}, {{1080, 1920}, {1920, 1080}}},
    };
    for (const Case& c : cases) EXPECT_EQ(SettingsUIController::WithoutDuplicates(c.modes), c.expected);
}

TEST_F(SettingsUIControllerTest, HeadlessTheVideoControlsChangeNothing) {
    StartUp();
    panel->OpenSettings();
    EXPECT_EQ(panel->QualityTextList, engine::Display::QualityNames());
    ASSERT_NE(panel->qualityDropdown, nullptr);
    EXPECT_EQ(panel->qualityDropdown->Options(), panel->QualityTextList);
    EXPECT_EQ(panel->qualityDropdown->captionText->Text(), "High");
    // No display modes are known without a window, so the list is empty and its caption shows a
    // dash.
    EXPECT_TRUE(panel->ResolutionList.empty());
    EXPECT_EQ(panel->resolutionDropdown->captionText->Text(), "-");

    panel->qualityDropdown->Click();
    // The choice is refused and the engine stays at High, so the dropdown has to fall back from 0
    // to 2.
    panel->qualityDropdown->Choose(0);
    EXPECT_EQ(world.Get<engine::Display>().Quality(), engine::DrawQuality::High);
    EXPECT_EQ(panel->qualityDropdown->Value(), 2);  // the list shows what the engine kept
    panel->fullscreenToggle->Click();
    EXPECT_FALSE(panel->fullscreenToggle->IsOn());
    // With an empty list even index 0 is out of range, so the call must cope with having nothing
    // to select.
    panel->SetResolution(0);
    panel->SetAntiAliasing(0);
    EXPECT_EQ(panel->_currentResolutionIndex, 0);
    panel->CloseSettings();
    // The video calls that had no effect must not keep the panel from closing and game time from
    // running again.
    EXPECT_EQ(world.GetTime().Scale(), 1);
}
