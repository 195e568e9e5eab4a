/*
 * Checks the audio system in a headless world, with a driver that does not exist and with SDL's
 * dummy driver. Each accepted Play is kept in a record with its sound, channel, volume and
 * resulting gain, and most checks read that record because no device is needed for it. Muting and
 * volumes act on the gain of a channel and leave playback running. The device tests choose the SDL
 * driver through the environment before they build a world.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Decibels.h"
#include "engine/audio/MixerAudioBackend.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/SampleSounds.h"

using namespace engine;

namespace {

// Points SDL at one audio driver for the test's lifetime.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        // The old value is copied into a string because the pointer from getenv may go stale once
        // setenv changes the variable. The flag keeps a variable that was unset apart from one
        // that was empty.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous_ = old, hadPrevious_ = true;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (hadPrevious_)
            setenv("SDL_AUDIODRIVER", previous_.c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

private:
    std::string previous_;
    bool hadPrevious_ = false;
};

class AudioSystemTest : public ::testing::Test {
protected:
    // Runs once for the whole suite, before the first fixture and its world are built.
    static void SetUpTestSuite() { testsupport::RegisterSampleGameSounds(); }
    World world;  // headless by default
    AudioSystem& audio = world.Get<AudioSystem>();
};

}  // namespace

TEST_F(AudioSystemTest, HeadlessPlaysIntoTheRecordAndNeverTouchesSdl) {
    // SDL_WasInit(0) returns the mask of all subsystems running, so comparing it before and after
    // catches any that this test starts.
    const Uint32 sdlBefore = SDL_WasInit(0);  // other tests of this program may have started video
    ASSERT_TRUE(world.Headless());
    EXPECT_FALSE(audio.HasDevice());
    EXPECT_TRUE(audio.Play("coin"));
    EXPECT_TRUE(audio.Play("coin", 0.5f));  // one-shots overlap: both are kept
    EXPECT_TRUE(audio.StartMusic());
    world.StepFrames(3);

    // Two coins and the music make three entries, in the order they were played.
    ASSERT_EQ(audio.Played().size(), 3u);
    EXPECT_EQ(audio.Played()[0].sound, "coin");
    EXPECT_EQ(audio.Played()[0].channel, AudioChannel::Effects);
    EXPECT_FLOAT_EQ(audio.Played()[1].volume, 0.5f);
    EXPECT_EQ(audio.Played()[2].channel, AudioChannel::Music);
    EXPECT_TRUE(audio.Played()[2].loop);
    EXPECT_TRUE(audio.MusicPlaying());
    EXPECT_EQ(audio.CurrentMusic(), "music");
    EXPECT_EQ(SDL_WasInit(0), sdlBefore);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(AudioSystemTest, MuteSilencesWithoutStopping) {
    audio.StartMusic();
    audio.SetMuted(AudioChannel::Music, true);
    EXPECT_TRUE(audio.MusicPlaying());
    EXPECT_EQ(audio.ChannelGain(AudioChannel::Music), 0);
    // The backend is asked as well, since the mute has to reach what makes the sound and not just
    // the system's own bookkeeping.
    EXPECT_EQ(audio.Backend().ChannelGain(AudioChannel::Music), 0);
    audio.SetMuted(AudioChannel::Music, false);
    EXPECT_EQ(audio.ChannelGain(AudioChannel::Music), 1);
    EXPECT_EQ(audio.Played().size(), 1u);  // unmuting does not restart the music

    audio.SetMuted(AudioChannel::Effects, true);
    audio.Play("click");
    // A muted one-shot is still recorded, with gain 0, so the record tells a silenced sound from a
    // refused one.
    EXPECT_EQ(audio.Played().back().gain, 0);
    audio.StopMusic();
    EXPECT_FALSE(audio.MusicPlaying());
}

TEST_F(AudioSystemTest, VolumesInDecibelsAndByName) {
    audio.NameVolume("MasterVolume", AudioBus::Master);
    audio.NameVolume("SfxVolume", AudioBus::Effects);
    EXPECT_TRUE(audio.SetNamedVolumeDb("MasterVolume", -6.0206f));
    EXPECT_TRUE(audio.SetNamedVolumeDb("SfxVolume", PercentToDecibels(50)));
    EXPECT_FALSE(audio.SetNamedVolumeDb("Nope", 0));
    EXPECT_FALSE(audio.NamedVolumeDb("Nope").has_value());
    EXPECT_NEAR(*audio.NamedVolumeDb("SfxVolume"), -6.0206f, 1e-3f);
    // Master and effects each stand at about half, and the gains multiply: 0.5 * 0.5 = 0.25. Music
    // has only the master's 0.5 on it.
    EXPECT_NEAR(audio.ChannelGain(AudioChannel::Effects), 0.25f, 1e-4f);
    EXPECT_NEAR(audio.ChannelGain(AudioChannel::Music), 0.5f, 1e-4f);
    audio.Play("pop", 0.5f);
    // The one-shot's own volume is a third factor: 0.5 * 0.25 = 0.125.
    EXPECT_NEAR(audio.Played().back().gain, 0.125f, 1e-4f);

    audio.SetVolumeDb(AudioBus::Music, -200);
    // -200 is raised to the floor, where the gain is exactly 0 rather than a very small number.
    EXPECT_EQ(audio.VolumeDb(AudioBus::Music), kSilentDecibels);
    EXPECT_EQ(audio.ChannelGain(AudioChannel::Music), 0);
}

TEST_F(AudioSystemTest, UnknownSoundIsRefusedWithOneWarning) {
    testsupport::LogRecorder log;
    EXPECT_FALSE(audio.Play("tuba"));
    EXPECT_FALSE(audio.StartMusic("tuba"));
    EXPECT_TRUE(audio.Played().empty());
    // Both calls are refused, but the second one for the same name adds no line, so a sound asked
    // for every frame does not flood the log.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "audio: there is no sound named 'tuba'");
}

TEST_F(AudioSystemTest, AddedSoundReplacesOneOfTheSameName) {
    Sound beep{.name = "click", .sampleRate = 8000, .samples = std::vector<float>(80, 0.1f)};
    audio.AddSound(beep);
    EXPECT_EQ(audio.FindSound("click")->sampleRate, 8000);
    EXPECT_EQ(audio.FindSound("music")->name, "music");
    EXPECT_EQ(audio.FindSound("missing"), nullptr);
}

TEST_F(AudioSystemTest, PlayerComponentDrivesItsChannel) {
    SceneObject* owner = world.CreateObject("audio");
    auto* music = owner->AddComponent<AudioPlayer>();
    music->channel = AudioChannel::Music;
    music->sound = "music";
    auto* effects = owner->AddComponent<AudioPlayer>();

    music->Start();
    EXPECT_TRUE(music->IsPlaying());
    music->SetMuted(true);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(audio.Muted(AudioChannel::Music));
    EXPECT_TRUE(effects->PlayOnce("merge"));
    EXPECT_FALSE(effects->IsPlaying());  // one-shots are fire and forget
    music->PlayOnce(*audio.FindSound("coin"));
    // A player sends its one-shots to its own channel, so this effect goes out on the muted music
    // channel and gets gain 0.
    EXPECT_EQ(audio.Played().back().channel, AudioChannel::Music);
    EXPECT_EQ(audio.Played().back().gain, 0);
    music->Stop();
    EXPECT_FALSE(music->IsPlaying());
}

TEST(AudioDeviceTest, MissingDeviceFallsBackToSilenceWithOneWarning) {
    // Declared before the world, so the variable is set when the audio system starts and is
    // restored only after the world is gone.
    AudioDriver driver("no-such-driver");
    testsupport::LogRecorder log;
    World world(WorldOptions{.headless = false});
    AudioSystem& audio = world.Get<AudioSystem>();
    EXPECT_FALSE(audio.HasDevice());
    EXPECT_TRUE(audio.Play("click"));
    EXPECT_EQ(audio.Played().size(), 1u);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_NE(log.Lines()[0].text.find("audio: no sound device ("), std::string::npos);
    // The failed start must not leave SDL's audio subsystem initialised.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST(AudioDeviceTest, MixerPlaysOverlappingOneShots) {
    AudioDriver driver("dummy");
    World world(WorldOptions{.headless = false});
    AudioSystem& audio = world.Get<AudioSystem>();
    if (!audio.HasDevice()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    // The cast to a reference throws if the backend is of another type, so the test cannot go on
    // with the wrong one.
    auto& mixer = dynamic_cast<MixerAudioBackend&>(audio.Backend());
    audio.Play("upgrade");
    audio.Play("upgrade");
    audio.Play("whoosh");
    // The second upgrade does not cut off the first: two of them and the whoosh sound at once.
    EXPECT_EQ(mixer.EffectsSounding(), 3);
    audio.StartMusic();
    audio.SetMuted(AudioChannel::Music, true);
    EXPECT_TRUE(audio.MusicPlaying());
    // Three one-shots and the music make four entries; muting adds none.
    EXPECT_EQ(audio.Played().size(), 4u);
}
