/*
 * Checks the game's sounds twice over: as the sample data that GameSounds returns, and as entries
 * a world's AudioSystem finds and plays by name. Registration comes before the world is built in
 * the last test.
 */
#include "game/content/SoundContent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/scene/World.h"
#include "game/content/Content.h"
#include "tests/support/SoundChecks.h"

TEST(SoundContentTest, TheGamesSoundsAreAudibleBoundedAndClickFree) {
    const std::vector<engine::Sound> sounds = game::GameSounds();
    std::vector<std::string> names;
    for (const engine::Sound& s : sounds) {
        names.push_back(s.name);
        testsupport::ExpectAudibleBoundedAndClickFree(s);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"coin", "merge"}));
}

TEST(SoundContentTest, SynthesisIsRepeatableAndFollowsTheSampleRate) {
    EXPECT_EQ(game::GameSounds()[1].samples, game::GameSounds()[1].samples);
    engine::Sound low = game::GameSounds(22050)[0];
    engine::Sound high = game::GameSounds(44100)[0];
    EXPECT_EQ(low.sampleRate, 22050);
    // A sample count is whole, so the two lengths may differ slightly: one sample at 22050 Hz
    // lasts about 0.045 ms, well inside the 1 ms allowed here.
    EXPECT_NEAR(low.DurationSeconds(), high.DurationSeconds(), 1e-3f);
}

TEST(SoundContentTest, EveryWorldPlaysTheRegisteredSounds) {
    game::RegisterSoundContent();
    engine::World world;
    auto& audio = world.Get<engine::AudioSystem>();
    for (const engine::Sound& s : game::GameSounds()) {
        SCOPED_TRACE(s.name);
        const engine::Sound* found = audio.FindSound(s.name);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->samples, s.samples);
        EXPECT_TRUE(audio.Play(s.name));
    }
}
