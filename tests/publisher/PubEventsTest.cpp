/*
 * Checks what the publisher event calls store and send, and when the rating prompt opens. The
 * fixture puts a recording analytics service in place and marks analytics as initialised, so level
 * calls run straight through to the recorder. Their other effect, the current level, is read back
 * from preferences kept in a temporary folder. The rating tests use the same preferences as the
 * memory that blocks a second prompt.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/Preferences.h"
#include "engine/scene/World.h"
#include "outside/OutsideServices.h"
#include "publisher/pub/PubEvents.h"
#include "publisher/sdk/AndroidRatemeRunner.h"
#include "publisher/sdk/CoreAnalyticsHelper.h"
#include "tests/support/TempDataDir.h"

using Corvane_SDK::CoreAnalyticsHelper;
using KivExtras::PubSystem::PubEvents;

namespace {

// Recording analytics service: events are kept in call order, the dependency check answers inside
// the call, and the remaining overrides have no effect.
struct EventLog : outside::EventAnalytics {
    struct Sent {
        std::string name;
        std::vector<outside::AnalyticsParameter> parameters;
    };
    std::vector<Sent> sent;
    void CheckDependencies(std::function<void(outside::DependencyStatus)> done) override {
        done(outside::DependencyStatus::Available);
    }
    const outside::AnalyticsApp* DefaultApp() const override { return nullptr; }
    void SetCollectionEnabled(bool) override {}
    void SetUncaughtExceptionsFatal(bool) override {}
    void LogEvent(std::string_view name,
                  const std::vector<outside::AnalyticsParameter>& parameters) override {
        // The name arrives as a view, so it is copied into a string that stays valid after the
        // call returns.
        sent.push_back({std::string(name), parameters});
    }
};

class PubEventsTest : public ::testing::Test {
protected:
    PubEventsTest() {
        outside::OutsideServices::SetEvents(events);
        // Ready as after a successful dependency check, without starting the remote values.
        CoreAnalyticsHelper::IsCoreAnalyticsInitialized = true;
    }
    ~PubEventsTest() override {
        // Both resets are needed because the analytics flag and the installed services are static
        // and would carry over into the next test.
        CoreAnalyticsHelper::ResetForTests();
        outside::OutsideServices::ResetForTests();
    }
    // The fallback of -1 tells a level that was never stored from any stored one, since stored
    // levels start at 1.
    int CurrentLevel() { return engine::Preferences::Default().GetInt("CURRENT_LEVEL", -1); }
    std::vector<std::string> SentNames() const {
        std::vector<std::string> names;
        for (auto& e : events->sent) names.push_back(e.name);
        return names;
    }

    std::shared_ptr<EventLog> events = std::make_shared<EventLog>();

    // Declared before the world, so the folder is destroyed after it.
    testsupport::TempDataDir dir;
    engine::World world;
};

}  // namespace

TEST_F(PubEventsTest, LevelEventsStoreTheOneBasedLevel) {
    PubEvents::LevelStarted(0);
    EXPECT_EQ(CurrentLevel(), 1);

    // Moving from the fourth stage to the fifth.
    PubEvents::LevelCompleted(3);
    // Completing index 3 stores 4, the level just finished; the next level is stored when index 4
    // starts.
    EXPECT_EQ(CurrentLevel(), 4);
    PubEvents::LevelStarted(4);
    EXPECT_EQ(CurrentLevel(), 5);

    PubEvents::LevelFailed(9);
    EXPECT_EQ(CurrentLevel(), 10);
    EXPECT_EQ(SentNames(),
              (std::vector<std::string>{"level_started", "level_success", "level_started", "level_fail"}));
}

TEST_F(PubEventsTest, LevelReportCarriesTheZeroBasedIdAndTheOneBasedNumber) {
    PubEvents::LevelStarted(0);
    ASSERT_EQ(events->sent.size(), 1u);
    const auto& p = events->sent[0].parameters;
    // Stops the test here if the count differs, as the indexing below would otherwise run past the
    // end.
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[0].name, "level_unique_id");
    EXPECT_EQ(std::get<std::string>(p[0].value), "Level0");
    EXPECT_EQ(p[1].name, "level_index");
    EXPECT_EQ(std::get<int64_t>(p[1].value), 1);
    // std::get throws when the stored type differs, so these lines check the parameter types as
    // well as the zeros.
    EXPECT_EQ(std::get<int64_t>(p[2].value), 0);
    EXPECT_EQ(std::get<int64_t>(p[3].value), 0);
    EXPECT_EQ(std::get<double>(p[4].value), 0);
}

TEST_F(PubEventsTest, CustomEventsReachNoService) {
    PubEvents::PubEvent("merge", KivExtras::PubSystem::PubParams::New().Set("level", 2));
    PubEvents::PubEvent("gift");
    EXPECT_TRUE(events->sent.empty());
}

TEST_F(PubEventsTest, UniqueLevelIdUsesTheZeroBasedIndex) {
    EXPECT_EQ(PubEvents::GetUniqueLevelID(0), "Level0");
    EXPECT_EQ(PubEvents::GetUniqueLevelID(12), "Level12");
}

TEST_F(PubEventsTest, RatePromptOpensOncePerInstallation) {
    EXPECT_TRUE(PubEvents::TryRateUs());
    engine::SceneObject* runner = world.FindObject("AndroidRateMeRunner");
    ASSERT_NE(runner, nullptr);
    EXPECT_NE(runner->GetComponent<Corvane_SDK::AndroidRatemeRunner>(), nullptr);
    EXPECT_EQ(engine::Preferences::Default().GetInt("RateUs"), 1);
    // Kept on disc at once, not only at the next save.
    EXPECT_EQ(engine::Preferences(dir.File(engine::Preferences::kFileName)).GetInt("RateUs"), 1);

    // The first runner is removed completely, so the final lookup could find a runner only if the
    // second call had made one.
    world.Destroy(runner);
    world.FlushDestroyed();
    EXPECT_FALSE(PubEvents::TryRateUs());
    EXPECT_EQ(world.FindObject("AndroidRateMeRunner"), nullptr);
}

TEST_F(PubEventsTest, StoredRatingNeverOpensThePrompt) {
    // The stored mark alone blocks the prompt, without an earlier call in this run.
    engine::Preferences::Default().SetInt("RateUs", 1);
    EXPECT_FALSE(PubEvents::TryRateUs());
    EXPECT_FALSE(PubEvents::TryRateUs());
    EXPECT_EQ(world.FindObject("AndroidRateMeRunner"), nullptr);
}
