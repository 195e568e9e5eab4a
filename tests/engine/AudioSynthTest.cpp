#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/Decibels.h"
#include "engine/audio/SoundSynth.h"

using namespace engine;

namespace {

float LargestStep(const Sound& s) {
    float step = 0;
    for (size_t i = 1; i < s.samples.size(); ++i)
        step = std::max(step, std::fabs(s.samples[i] - s.samples[i - 1]));
    return step;
}

}  // namespace

TEST(AudioSynthTest, DefaultSoundsAreAudibleBoundedAndClickFree) {
    const std::vector<Sound> sounds = SoundSynth::DefaultSounds();
    std::vector<std::string> names;
    for (const Sound& s : sounds) {
        SCOPED_TRACE(s.name);
        names.push_back(s.name);
        ASSERT_FALSE(s.samples.empty());
        for (float v : s.samples) ASSERT_TRUE(std::isfinite(v));
        EXPECT_GT(s.Rms(), 0.02f);
        EXPECT_GT(s.Peak(), 0.3f);
        EXPECT_LE(s.Peak(), 0.6f);
        // A jump this size between neighbouring samples is heard as a click.
        EXPECT_LT(LargestStep(s), 0.25f);
        if (s.loops) {
            EXPECT_GT(s.DurationSeconds(), 4.0f);
            EXPECT_LT(std::fabs(s.samples.back() - s.samples.front()), 0.05f) << "seam at the loop point";
        } else {
            EXPECT_LT(s.DurationSeconds(), 1.0f);
            EXPECT_LT(std::fabs(s.samples.front()), 1e-3f);
            EXPECT_LT(std::fabs(s.samples.back()), 1e-3f);
        }
    }
    const std::vector<std::string> expected{"click",    "pop",    "coin",  "merge", "upgrade",
                                            "purchase", "whoosh", "error", "music"};
    EXPECT_EQ(names, expected);
    EXPECT_TRUE(sounds.back().loops);
}

TEST(AudioSynthTest, SynthesisIsRepeatableAndFollowsTheSampleRate) {
    EXPECT_EQ(SoundSynth::Whoosh().samples, SoundSynth::Whoosh().samples);
    Sound low = SoundSynth::Coin(22050);
    Sound high = SoundSynth::Coin(44100);
    EXPECT_EQ(low.sampleRate, 22050);
    EXPECT_NEAR(low.DurationSeconds(), high.DurationSeconds(), 1e-3f);
}

TEST(AudioSynthTest, DecibelConversions) {
    struct Case {
        float percent;
        float decibels;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (Case c : std::vector<Case>{
             {100, 0}, {50, -6.0206f}, {10, -20}, {1, -40}, {0, -80}, {-5, -80}, {250, 0}, {nan, -80}}) {
        SCOPED_TRACE(c.percent);
        EXPECT_NEAR(PercentToDecibels(c.percent), c.decibels, 1e-3f);
    }
    EXPECT_FLOAT_EQ(DecibelsToGain(0), 1);
    EXPECT_NEAR(DecibelsToGain(-6.0206f), 0.5f, 1e-4f);
    EXPECT_NEAR(DecibelsToGain(-40), 0.01f, 1e-6f);
    EXPECT_EQ(DecibelsToGain(kSilentDecibels), 0);  // the floor is true silence, not -80 dB of signal
    EXPECT_EQ(DecibelsToGain(nan), 0);
    EXPECT_EQ(GainToDecibels(0), kSilentDecibels);
    EXPECT_NEAR(GainToDecibels(DecibelsToGain(-12.5f)), -12.5f, 1e-4f);
}
