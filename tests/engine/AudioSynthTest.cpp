/*
 * Checks the synthesised sounds, the registry of named recipes and the conversions between
 * percent, decibels and gain. A registered recipe is run on demand and its sound kept, and the
 * audio system of each world looks names up there unless the world has a sound of its own under
 * that name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Decibels.h"
#include "engine/audio/SoundSynth.h"
#include "tests/support/SoundChecks.h"

using namespace engine;

TEST(AudioSynthTest, DefaultSoundsAreAudibleBoundedAndClickFree) {
    const std::vector<Sound> sounds = SoundSynth::DefaultSounds();
    std::vector<std::string> names;
    for (const Sound& s : sounds) {
        names.push_back(s.name);
        testsupport::ExpectAudibleBoundedAndClickFree(s);
    }
    const std::vector<std::string> expected{"click",  "pop",   "upgrade", "purchase",
                                            "whoosh", "error", "music"};
    EXPECT_EQ(names, expected);
    // The list was just seen to end in music, so back() is the one that has to loop.
    EXPECT_TRUE(sounds.back().loops);
}

TEST(AudioSynthTest, SynthesisIsRepeatableAndFollowsTheSampleRate) {
    EXPECT_EQ(SoundSynth::Whoosh().samples, SoundSynth::Whoosh().samples);
    Sound low = SoundSynth::Pop(22050);
    Sound high = SoundSynth::Pop(44100);
    EXPECT_EQ(low.sampleRate, 22050);
    // Doubling the rate should double the number of samples and leave the length alone, so the two
    // durations may differ by a millisecond at most.
    EXPECT_NEAR(low.DurationSeconds(), high.DurationSeconds(), 1e-3f);
}

TEST(AudioSynthTest, ARegisteredRecipeIsMadeOnceAndEveryWorldHasIt) {
    int made = 0;
    SoundSynth::Register("chime", [&made](int rate) {
        ++made;
        return SoundSynth::Score("ignored", rate, 0.2f, 0.5f, {{0, 0.2f, 880, 880, 1}});
    });
    const Sound* chime = SoundSynth::FindRegistered("chime");
    ASSERT_NE(chime, nullptr);
    EXPECT_EQ(chime->name, "chime");  // the registered name, whatever the recipe called it
    EXPECT_EQ(SoundSynth::FindRegistered("chime"), chime);
    // Two lookups have run by now, and the count of 1 shows that the second returned the kept
    // sound.
    EXPECT_EQ(made, 1);
    testsupport::ExpectAudibleBoundedAndClickFree(*chime);
    EXPECT_EQ(SoundSynth::FindRegistered("never registered"), nullptr);

    World world;
    AudioSystem& audio = world.Get<AudioSystem>();
    EXPECT_EQ(audio.FindSound("chime"), chime);
    const auto names = audio.SoundNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "chime"), names.end());
    EXPECT_TRUE(audio.Play("chime"));
    // A world's own sound of that name wins in that world only.
    audio.AddSound(Sound{.name = "chime", .sampleRate = 8000, .samples = std::vector<float>(80, 0.1f)});
    EXPECT_EQ(audio.FindSound("chime")->sampleRate, 8000);
    // A fresh world still finds the registered sound at its old address, so the replacement above
    // did not reach the registry.
    EXPECT_EQ(World{}.Get<AudioSystem>().FindSound("chime"), chime);
}

TEST(AudioSynthTest, DecibelConversions) {
    struct Case {
        float percent;
        float decibels;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Decibels are 20 * log10(percent / 100): 50 gives -6.0206 and 10 gives -20. Zero, negative
    // and NaN input land on the floor of -80, and 250 is held to 0 so that a percentage cannot
    // amplify.
    for (Case c : std::vector<Case>{
             {100, 0}, {50, -6.0206f}, {10, -20}, {1, -40}, {0, -80}, {-5, -80}, {250, 0}, {nan, -80}}) {
        SCOPED_TRACE(c.percent);
        EXPECT_NEAR(PercentToDecibels(c.percent), c.decibels, 1e-3f);
    }
    EXPECT_FLOAT_EQ(DecibelsToGain(0), 1);
    EXPECT_NEAR(DecibelsToGain(-6.0206f), 0.5f, 1e-4f);
    EXPECT_NEAR(DecibelsToGain(-40), 0.01f, 1e-6f);
    EXPECT_EQ(DecibelsToGain(kSilentDecibels), 0);  // the floor is true silence, not -80 dB of signal
    // NaN has to become silence here, or it would spread into every product it is a factor of.
    EXPECT_EQ(DecibelsToGain(nan), 0);
    EXPECT_EQ(GainToDecibels(0), kSilentDecibels);
    EXPECT_NEAR(GainToDecibels(DecibelsToGain(-12.5f)), -12.5f, 1e-4f);
}
