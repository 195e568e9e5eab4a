/*
 * Follows remote values from the registered defaults through fetch and activation to the typed
 * getters and the game settings. The server is a JSON file in the data folder, written before
 * initialisation; stepping the world then lets the fetch finish. Readiness and fetched data are
 * separate states: defaults make the system ready, but getters give empty answers until a fetch
 * has succeeded. Ad keys are also mirrored into stored game settings, where refused values leave
 * the old ones in place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "outside/LocalRemoteConfig.h"
#include "publisher/sdk/CorvaneSDK.h"
#include "publisher/sdk/RemoteConfigManager.h"
#include "tests/publisher/CorvaneSDKFixture.h"

using namespace Corvane_SDK;
using Type = RemoteConfigValueTypes;

namespace {

class RemoteConfigTest : public corvanetest::CorvaneSDKTest {
protected:
    RemoteConfigTest() { CorvaneRemoteConfigSettings::SetInstanceForTests(Settings()); }
    // The entries are chosen for their edge cases: a key listed twice, a number that does not fit
    // its declared type, two keys that are mirrored into game settings, and a plain fraction.
    static std::shared_ptr<CorvaneRemoteConfigSettings> Settings() {
        auto settings = std::make_shared<CorvaneRemoteConfigSettings>();
        settings->DataList = {{"dup", "1", Type::Long},
                              {"dup", "2", Type::Long},
                              {"interstitial_interval", "10", Type::Long},
                              {"is_banner_active", "true", Type::Boolean},
                              {"bad_long", "1.5", Type::Long},
                              {"ratio", "0.25", Type::Double}};
        return settings;
    }
    // A failed ASSERT returns from this helper only; the calling test goes on.
    void Server(const std::string& json) {
        ASSERT_TRUE(
            engine::Files::WriteWhole(engine::DataFolder::File(outside::LocalRemoteConfig::kFileName), json));
    }
    // Defaults registered, fetched and activated (from a server without
    // values unless the test gave it some).
    void Fetch() {
        // A missing file counts as a failed fetch, so an empty object is written unless the test
        // has already supplied values.
        if (!engine::Files::Exists(engine::DataFolder::File(outside::LocalRemoteConfig::kFileName)))
            Server("{}");
        RemoteConfigHelper::Initialize();
        world.StepSeconds(0.5);
        ASSERT_TRUE(RemoteConfigHelper::IsRemoteConfigDataFetched());
    }
};

// A service whose fetch fails.
class FailingRemote : public outside::LocalRemoteConfig {
public:
    // The failure is posted instead of reported inside the call, so it arrives later, like the
    // result of a real fetch. The callback is captured by copy because the parameter is gone by
    // then.
    void Fetch(double, std::function<void(bool, std::string)> done) override {
        outside::ServiceResults::Post([done] { done(false, "timeout"); });
    }
};

}  // namespace

TEST_F(RemoteConfigTest, GettersWarnAndAnswerEmptyUntilValuesAreActive) {
    Server("{}");
    // Nothing is initialised yet, so the getter warns and gives 0 although the default for this
    // key is 1.
    EXPECT_EQ(CorvaneSDK::GetRemoteConfigDataAsLong("dup"), 0);
    EXPECT_TRUE(log.Contains("[RemoteConfig] Remote config system is not ready yet."));
    RemoteConfigHelper::Initialize();
    world.Step(1.0 / 60);  // defaults set, fetch under way
    EXPECT_TRUE(RemoteConfigHelper::IsRemoteConfigReady());
    // Cleared so that the next log check can match only a message written in the ready but
    // unfetched state.
    log.Clear();
    EXPECT_EQ(CorvaneSDK::GetRemoteConfigDataAsString("dup"), "");
    EXPECT_FALSE(CorvaneSDK::GetRemoteConfigDataAsObject("dup").has_value());
    EXPECT_FALSE(CorvaneSDK::GetRemoteConfigDataAsBoolean("is_banner_active"));
    EXPECT_TRUE(log.Contains("[RemoteConfig] Remote config data has not been fetched yet."));
    world.StepSeconds(0.5);
    // The same call that gave false above now gives the default, which shows that activation made
    // the difference.
    EXPECT_TRUE(CorvaneSDK::GetRemoteConfigDataAsBoolean("is_banner_active"));
}

TEST_F(RemoteConfigTest, DefaultsFirstEntryWinsAndBadlyTypedTextStaysText) {
    Fetch();
    EXPECT_EQ(CorvaneSDK::GetRemoteConfigDataAsLong("dup"), 1);
    // "1.5" is not a whole number, so the default declared as Long is registered as text and can
    // still be read as a string.
    EXPECT_EQ(CorvaneSDK::GetRemoteConfigDataAsString("bad_long"), "1.5");
    EXPECT_DOUBLE_EQ(CorvaneSDK::GetRemoteConfigDataAsDouble("ratio"), 0.25);
    auto object = CorvaneSDK::GetRemoteConfigDataAsObject("ratio");
    ASSERT_TRUE(object.has_value());
    // The server object was empty, so the value must be marked as coming from the defaults.
    EXPECT_EQ(object->source, outside::RemoteConfigValue::Source::Default);
}

TEST_F(RemoteConfigTest, ParseValueReadsEachTypeAndKeepsMismatchesAsText) {
    struct Case {
        const char* raw;
        Type type;
        outside::RemoteDefault expected;
    };
    // Booleans ignore case and outer blanks, but words such as "yes" are not converted. A Long
    // takes whole numbers only, while a Double also accepts an exponent: "1e3" gives 1000.
    const Case cases[] = {
        {" TRUE ", Type::Boolean, true}, {"false", Type::Boolean, false}, {"yes", Type::Boolean, "yes"},
        {"42", Type::Long, int64_t{42}}, {"1.5", Type::Long, "1.5"},      {"0.1", Type::Double, 0.1},
        {"1e3", Type::Double, 1000.0},   {"abc", Type::Double, "abc"},    {"text", Type::String, "text"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RemoteConfigHelper::ParseValue(c.raw, c.type, "k"), c.expected) << c.raw;
}

TEST_F(RemoteConfigTest, ServerValuesMirrorTheAdKeysIntoGameSettings) {
    Server(R"({"interstitial_interval": 45, "is_banner_active": false, "test_variable": 4294967297,
               "f": 0.1, "word": "hello"})");
    Fetch();
    // The stored key differs from the server key: interstitial_interval arrives as 45 and is kept
    // under interstitial_interval_sec.
    EXPECT_EQ(engine::Preferences::Default().GetInt("interstitial_interval_sec"), 45);
    EXPECT_EQ(GameSettings::InterstitialIntervalSec, 45.0f);
    EXPECT_FALSE(GameSettings::IsBannerActive());
    EXPECT_FALSE(GameSettings::IsBannerActived);
    EXPECT_TRUE(GameSettings::IsInterActived);  // not in the list: the stored default
    EXPECT_TRUE(log.Contains("[RemoteConfig] Remote config data activated. Fetch time: "));
    EXPECT_TRUE(log.Contains("interstitial_interval: 45"));
    // Keys from the defaults list that have no matching game setting are logged as unknown, yet
    // the getters still serve them.
    EXPECT_TRUE(log.Contains("[RemoteConfig] Unknown parameter key: dup"));
    EXPECT_TRUE(log.Contains("[RemoteConfig] Unknown parameter key: ratio"));

    EXPECT_EQ(CorvaneSDK::GetRemoteConfigDataAsLong("test_variable"), 4294967297LL);
    // The value is 2^32 + 1; the integer getter keeps the low 32 bits, which leaves 1, while the
    // long getter above returns it whole.
    EXPECT_EQ(CorvaneSDK::GetRemoteConfigDataAsInteger("test_variable"), 1);
    // The getter rounds to float and widens again, so the expected value takes the same path; a
    // plain double 0.1 would not be equal.
    EXPECT_EQ(CorvaneSDK::GetRemoteConfigDataAsFloat("f"), static_cast<double>(0.1f));
    EXPECT_EQ(CorvaneSDK::GetRemoteConfigDataAsString("word"), "hello");
    EXPECT_EQ(CorvaneSDK::GetRemoteConfigDataAsLong("word"), 0);  // unreadable as a number
}

// Four broken server files must end in the same failure message, each with its own reason, and
// none may change the game settings.
TEST_F(RemoteConfigTest, MissingUnreadableOrMalformedServerFileIsAFailedFetch) {
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* reason;
    };
    const auto file = engine::DataFolder::File(outside::LocalRemoteConfig::kFileName);
    const Case cases[] = {
        {"missing", [] {}, "no "},
        {"a folder", [&] { std::filesystem::create_directories(file); }, "cannot be read"},
        {"garbage", [&] { Server("\x01garbage{"); }, "is malformed"},
        {"not an object", [&] { Server("[1, 2]"); }, "does not hold a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Static state from the previous case is reset first, and the settings are installed again
        // before initialising.
        ResetAll();
        // remove_all is used because an earlier case leaves a folder at this path, possibly with
        // contents, and it accepts a missing path too.
        std::filesystem::remove_all(file);
        CorvaneRemoteConfigSettings::SetInstanceForTests(Settings());
        log.Clear();
        c.make();
        // Called directly because the fixture's Fetch would write a valid file for the missing
        // case and asserts success.
        RemoteConfigHelper::Initialize();
        world.StepSeconds(0.5);
        EXPECT_TRUE(log.Contains("[RemoteConfig] Failed to fetch remote config data: "));
        EXPECT_TRUE(log.Contains(c.reason));
        EXPECT_FALSE(RemoteConfigHelper::IsRemoteConfigDataFetched());
        EXPECT_EQ(GameSettings::InterstitialIntervalSecData(), 3);  // nothing mirrored
    }
    std::filesystem::remove_all(file);
}

TEST_F(RemoteConfigTest, AdValuesOfTheWrongTypeOrOutOfRangeAreRefusedByName) {
    // Stored beforehand so that a refusal shows: 30 must survive, where a reset to the default or
    // an accepted -5 would not.
    GameSettings::SetInterstitialIntervalSecData(30);
    Server(R"({"interstitial_interval": -5, "is_banner_active": "maybe"})");
    Fetch();
    EXPECT_TRUE(log.Contains("[RemoteConfig] Refused value for interstitial_interval: '-5'"));
    EXPECT_TRUE(log.Contains("[RemoteConfig] Refused value for is_banner_active: 'maybe'"));
    EXPECT_EQ(GameSettings::InterstitialIntervalSecData(), 30);
    EXPECT_EQ(GameSettings::InterstitialIntervalSec, 30.0f);
    EXPECT_TRUE(GameSettings::IsBannerActive());

    struct Case {
        const char* text;
        std::optional<int32_t> seconds;
    };
    // Zero is the lowest accepted value. 4294967297 does not fit 32 bits and must be refused, not
    // wrapped round to 1.
    for (Case c : {Case{"45", 45}, Case{" 0 ", 0}, Case{"-1", std::nullopt}, Case{"1.5", std::nullopt},
                   Case{"abc", std::nullopt}, Case{"4294967297", std::nullopt}})
        EXPECT_EQ(RemoteConfigHelper::ParseSeconds(c.text), c.seconds) << c.text;
    EXPECT_EQ(RemoteConfigHelper::ParseSwitch(" TRUE"), true);
    EXPECT_EQ(RemoteConfigHelper::ParseSwitch("false"), false);
    // An empty optional means "not a switch", which callers must keep apart from false; digits are
    // not accepted as booleans.
    EXPECT_EQ(RemoteConfigHelper::ParseSwitch("1"), std::nullopt);
}

TEST_F(RemoteConfigTest, FailedFetchLogsOnceAndLeavesValuesUnfetchedForTheRun) {
    outside::OutsideServices::SetRemoteConfig(std::make_shared<FailingRemote>());
    RemoteConfigHelper::Initialize();
    world.StepSeconds(1);
    EXPECT_TRUE(log.Contains("[RemoteConfig] Failed to fetch remote config data: timeout"));
    // Ready stays true because the defaults were registered before the fetch failed, but without
    // fetched data the getters still answer empty.
    EXPECT_TRUE(RemoteConfigHelper::IsRemoteConfigReady());
    EXPECT_FALSE(RemoteConfigHelper::IsRemoteConfigDataFetched());
    EXPECT_EQ(CorvaneSDK::GetRemoteConfigDataAsLong("dup"), 0);
    EXPECT_TRUE(log.Contains("[RemoteConfig] Remote config data has not been fetched yet."));
}

TEST_F(RemoteConfigTest, ManagerNotesReadinessOnceAndADuplicateRemovesItself) {
    auto* manager = world.CreateObject("remote")->AddComponent<RemoteConfigManager>();
    auto* duplicate = world.CreateObject("remote2")->AddComponent<RemoteConfigManager>();
    // The second manager marks itself for destruction as soon as it is added, before any frame has
    // run.
    EXPECT_TRUE(duplicate->IsDestroying());
    world.StepSeconds(1);
    // A second passes without readiness because nothing has initialised the remote values yet.
    EXPECT_FALSE(manager->IsReady());
    Fetch();
    world.Step(1.0 / 60);
    EXPECT_TRUE(manager->IsReady());
    size_t notes = 0;
    // Each comparison adds 0 or 1, so the sum counts exact matches; a second note from the manager
    // or from the duplicate would make it 2.
    for (auto& line : log.Lines()) notes += line.text == "Remote Config is ready";
    EXPECT_EQ(notes, 1u);
}
