#include <gtest/gtest.h>

#include "engine/io/Preferences.h"
#include "engine/scene/World.h"
#include "publisher/pub/PubEvents.h"
#include "tests/support/TempDataDir.h"

using KivExtras::PubSystem::PubEvents;

namespace {

class PubEventsTest : public ::testing::Test {
protected:
    int CurrentLevel() { return engine::Preferences::Default().GetInt("CURRENT_LEVEL", -1); }

    testsupport::TempDataDir dir;
    engine::World world;
};

}  // namespace

TEST_F(PubEventsTest, LevelEventsStoreTheOneBasedLevel) {
    PubEvents::LevelStarted(0);
    EXPECT_EQ(CurrentLevel(), 1);

    // Moving from the fourth stage to the fifth.
    PubEvents::LevelCompleted(3);
    EXPECT_EQ(CurrentLevel(), 4);
    PubEvents::LevelStarted(4);
    EXPECT_EQ(CurrentLevel(), 5);

    PubEvents::LevelFailed(9);
    EXPECT_EQ(CurrentLevel(), 10);
}

TEST_F(PubEventsTest, UniqueLevelIdUsesTheZeroBasedIndex) {
    EXPECT_EQ(PubEvents::GetUniqueLevelID(0), "Level0");
    EXPECT_EQ(PubEvents::GetUniqueLevelID(12), "Level12");
}

TEST_F(PubEventsTest, RatePromptOpensOncePerInstallation) {
    EXPECT_TRUE(PubEvents::TryRateUs());
    EXPECT_EQ(engine::Preferences::Default().GetInt("RateUs"), 1);
    // Kept on disc at once, not only at the next save.
    EXPECT_EQ(engine::Preferences(dir.File(engine::Preferences::kFileName)).GetInt("RateUs"), 1);
    EXPECT_FALSE(PubEvents::TryRateUs());
}

TEST_F(PubEventsTest, StoredRatingNeverOpensThePrompt) {
    engine::Preferences::Default().SetInt("RateUs", 1);
    EXPECT_FALSE(PubEvents::TryRateUs());
    EXPECT_FALSE(PubEvents::TryRateUs());
    EXPECT_EQ(world.FindObject("AndroidRateMeRunner"), nullptr);
}
