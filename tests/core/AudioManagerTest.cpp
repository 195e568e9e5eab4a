/*
 * Runs AudioManager against a real engine world and checks what reaches the audio system's play
 * log, its mute state and a recording haptic receiver. The fixture builds the manager on a scene
 * object but leaves waking it to each test, so a test can change saved settings first. Sounds are
 * requested through AudioData, AudioStatic or the manager itself, and the settings flags switch
 * effects and music while it runs. Flags, saves, bus subscriptions and the haptic receiver are
 * process-wide, so the fixture sets or clears them around each test.
 */
#include "core/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/audio/AudioStatic.h"
#include "core/events/RBuss.h"
#include "core/settings/SettingsSave.h"
#include "core/settings/SettingsUIController.h"
#include "core/util/Errors.h"
#include "engine/audio/AudioSystem.h"
#include "tests/support/SampleSounds.h"
#include "tests/support/TempDataDir.h"

using namespace KivCore;

namespace {

// Keeps the haptics in the order they arrive, repeats included, so tests can check both kind and
// count.
struct HapticSpy : IHapticReceiver {
    std::vector<HapticTypes> given;
    void GiveHaptic(HapticTypes type) override { given.push_back(type); }
};

class AudioManagerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::RegisterSampleGameSounds(); }
    AudioManagerTest() {
        KSaver::Clear();
        // The flags are static and keep whatever the previous test set, so both go back to on
        // before this test's manager exists to hear the change.
        for (ReactiveFlag* flag : {&SettingsUIController::IsSfxActive, &SettingsUIController::IsMusicActive})
            flag->SetValue(true);
        owner = world.CreateObject("Audio");
        manager = owner->AddComponent<AudioManager>();
        manager->UseDefaultAudio();
        AudioStatic::SetHapticReceiver(&haptics, owner);
    }
    // This body runs before the members are destroyed, so the receiver is withdrawn while haptics
    // is still alive.
    ~AudioManagerTest() override {
        AudioStatic::ClearHapticReceiver(&haptics);
        RBuss::ClearSubs();
        KSaver::Clear();
    }
    // Calls the two lifecycle steps directly, awake before start, without stepping the world.
    // Anything a test wants the manager to read at startup must be set before this call.
    void Start() {
        manager->KAwake();
        manager->KStart();
    }
    // The play log also holds the music that Start sets off, so effects are picked out by channel.
    std::vector<std::string> PlayedEffects() const {
        std::vector<std::string> names;
        for (const auto& p : audio.Played())
            if (p.channel == engine::AudioChannel::Effects) names.push_back(p.sound);
        return names;
    }

    // Declared first, so it is built before the constructor body clears the saves and destroyed
    // after everything else in the fixture.
    testsupport::TempDataDir dir;
    engine::World world;
    // Refers into world, so it must stay declared after it.
    engine::AudioSystem& audio = world.Get<engine::AudioSystem>();
    engine::SceneObject* owner = nullptr;
    AudioManager* manager = nullptr;
    HapticSpy haptics;
};

}  // namespace

TEST_F(AudioManagerTest, AwakeStartsTheMusicWithAudioEnabled) {
    Start();
    EXPECT_EQ(AudioManager::Instance.Get(), manager);
    EXPECT_EQ(AudioStatic::Manager(), manager);
    EXPECT_FALSE(manager->IsAudioDisabled());
    // Exactly one entry: startup plays the music and no effect.
    ASSERT_EQ(audio.Played().size(), 1u);
    EXPECT_EQ(audio.Played()[0].sound, "music");
    EXPECT_TRUE(audio.Played()[0].loop);
    EXPECT_FALSE(audio.Muted(engine::AudioChannel::Music));
}

TEST_F(AudioManagerTest, ClipsInTurnShareOneRotationAcrossUsers) {
    Start();
    auto data = std::make_shared<AudioData>();
    data->targetClipList = {"click", "pop", "coin"};
    data->hapticType = HapticTypes::LightImpact;
    // Both pointers name the same AudioData, so the rotation belongs to the asset and not to
    // whoever plays it.
    AudioData* userA = data.get();
    AudioData* userB = data.get();
    userA->Play();
    userB->Play();
    AudioStatic::PlayFx(userA);
    userB->Play();
    EXPECT_EQ(PlayedEffects(), (std::vector<std::string>{"click", "pop", "coin", "click"}));
    EXPECT_EQ(haptics.given.size(), 4u);
    // Four plays over three clips wrap round to click at place 0, yet the index reads 1: it stands
    // one past the clip just played.
    EXPECT_EQ(data->LastPlayedIndex(), 1);
}

TEST_F(AudioManagerTest, RandomPickStaysInsideTheList) {
    Start();
    AudioData data;
    data.targetClipList = {"merge", "upgrade"};
    data.playRandomly = true;
    for (int i = 0; i < 20; ++i) data.Play();
    for (const std::string& name : PlayedEffects()) EXPECT_TRUE(name == "merge" || name == "upgrade") << name;
    // The loop above would also pass on an empty list; the count shows that each of the 20 plays
    // produced a sound.
    EXPECT_EQ(PlayedEffects().size(), 20u);
}

TEST_F(AudioManagerTest, EffectsSwitchedOffStillFireTheHaptic) {
    Start();
    SettingsUIController::IsSfxActive.SetValue(false);
    // Music is still switched on here, so the effects switch alone decides this answer.
    EXPECT_TRUE(manager->IsAudioDisabled());
    AudioData data;
    data.targetClipList = {"coin"};
    data.hapticType = HapticTypes::Success;
    data.Play();
    EXPECT_TRUE(PlayedEffects().empty());
    EXPECT_EQ(haptics.given, std::vector<HapticTypes>{HapticTypes::Success});
    SettingsUIController::IsSfxActive.SetValue(true);
    data.Play();
    // One coin, not two: the play made while effects were off is dropped, not held back until they
    // return.
    EXPECT_EQ(PlayedEffects(), std::vector<std::string>{"coin"});
}

TEST_F(AudioManagerTest, MusicSwitchMutesWithoutStopping) {
    Start();
    SettingsUIController::IsMusicActive.SetValue(false);
    EXPECT_TRUE(audio.Muted(engine::AudioChannel::Music));
    EXPECT_TRUE(audio.MusicPlaying());
    SettingsUIController::IsMusicActive.SetValue(true);
    EXPECT_FALSE(audio.Muted(engine::AudioChannel::Music));
    EXPECT_EQ(audio.Played().size(), 1u);  // picked up where it was, not restarted
}

TEST_F(AudioManagerTest, StartAppliesTheSavedSwitches) {
    // A reference into the save, so these edits are what the manager finds. The live flags are
    // still true from the constructor, so the results below can only come from the saved values.
    auto& save = KSaver::GetSaveData<SettingsSave>();
    save.isSfxActive = false;
    save.isMusicActive = false;
    Start();
    EXPECT_TRUE(manager->IsAudioDisabled());
    EXPECT_TRUE(audio.Muted(engine::AudioChannel::Music));
}

TEST_F(AudioManagerTest, DefaultSoundsByKind) {
    Start();
    AudioStatic::PlayFx(DefaultAudioDataTypes::Click);
    AudioStatic::PlayFx(DefaultAudioDataTypes::Hover);  // no entry: nothing
    AudioStatic::PlayFx(DefaultAudioDataTypes::Purchase);
    AudioStatic::PlayFx(nullptr);
    EXPECT_EQ(PlayedEffects(), (std::vector<std::string>{"click", "purchase"}));
    EXPECT_EQ(manager->GetDefaultAudioData(DefaultAudioDataTypes::Hover), nullptr);
    EXPECT_EQ(manager->allAudioCatalog->GetAudioData("coin")->targetClipList,
              std::vector<std::string>{"coin"});
    EXPECT_EQ(manager->allAudioCatalog->GetAudioData("tuba"), nullptr);
}

TEST_F(AudioManagerTest, SourcesByTypeAndTheirAbsence) {
    Start();
    EXPECT_EQ(manager->GetAudioSource(AudioSourceTypes::Music), manager->musicSource.Get());
    EXPECT_EQ(manager->GetAudioSource(AudioSourceTypes::Sfx), manager->sfxSource.Get());
    const auto bad = static_cast<AudioSourceTypes>(7);
    // Each call must throw before doing anything else with the bad type. Returning normally
    // reaches ADD_FAILURE, and an error of another type escapes the catch and fails the test as
    // well.
    for (auto call : std::vector<std::function<void()>>{[&] { manager->GetAudioSource(bad); },
                                                        [&] { manager->PlayMusic(bad); },
                                                        [&] { manager->StopMusic(bad); }}) {
        try {
            call();
            ADD_FAILURE() << "no error for an unknown source type";
        } catch (const ArgumentOutOfRangeError& e) {
            EXPECT_EQ(e.ParamName(), "sourceType");
        }
    }
    // The music has played since Start; a stop asked for with the Sfx type must still leave it
    // silent.
    manager->StopMusic(AudioSourceTypes::Sfx);
    EXPECT_FALSE(audio.MusicPlaying());

    // With its source handle emptied, a one-shot has nowhere to play and must be dropped without
    // an error.
    manager->sfxSource.Reset();
    manager->PlayOneShot("click", AudioSourceTypes::Sfx);
    EXPECT_TRUE(PlayedEffects().empty());
}

TEST_F(AudioManagerTest, AssetWithoutClipsPlaysNothingButItsHaptic) {
    Start();
    AudioData empty;
    empty.hapticType = HapticTypes::Warning;
    empty.Play();
    // Neither way of choosing has a valid index in an empty list, so both are tried; each still
    // gives its haptic.
    empty.playRandomly = true;
    empty.Play();
    EXPECT_TRUE(PlayedEffects().empty());
    EXPECT_EQ(haptics.given.size(), 2u);
}

TEST_F(AudioManagerTest, DestroyedManagerStopsFollowingTheSwitches) {
    Start();
    world.Destroy(owner);
    // Destroy only marks the object; the flush is what frees the manager, so the switch below
    // would call into freed memory if its subscription were still there.
    world.FlushDestroyed();
    SettingsUIController::IsSfxActive.SetValue(false);  // must not reach the freed manager
    EXPECT_EQ(AudioManager::Instance.Get(), nullptr);
    // No manager is left to play this; the call only has to return quietly.
    AudioStatic::PlayFx(DefaultAudioDataTypes::Click);
    EXPECT_EQ(SettingsUIController::IsSfxActive.SubscriberCount(), 0u);
}
