#include <gtest/gtest.h>

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/services/LocalRemoteConfig.h"
#include "publisher/sdk/CorvaneSDK.h"
#include "publisher/sdk/RemoteConfigManager.h"
#include "tests/publisher/CorvaneSDKFixture.h"

using namespace Corvane_SDK;
using Type = RemoteConfigValueTypes;

namespace {

class RemoteConfigTest : public corvanetest::CorvaneSDKTest {
protected:
    RemoteConfigTest() {
        auto settings = std::make_shared<CorvaneRemoteConfigSettings>();
        settings->DataList = {{"dup", "1", Type::Long},
                              {"dup", "2", Type::Long},
                              {"interstitial_interval", "10", Type::Long},
                              {"is_banner_active", "true", Type::Boolean},
                              {"bad_long", "1.5", Type::Long},
                              {"ratio", "0.25", Type::Double}};
        CorvaneRemoteConfigSettings::SetInstanceForTests(settings);
    }
    void Server(const std::string& json) {
        ASSERT_TRUE(
            engine::Files::WriteWhole(engine::DataFolder::File(engine::LocalRemoteConfig::kFileName), json));
    }
    // Defaults registered, fetched and activated.
    void Fetch() {
        RemoteConfigHelper::Initialize();
        world.StepSeconds(0.5);
        ASSERT_TRUE(RemoteConfigHelper::IsRemoteConfigDataFetched());
    }
};

// A service whose fetch fails.
class FailingRemote : public engine::LocalRemoteConfig {
public:
    void Fetch(double, std::function<void(bool, std::string)> done) override {
        engine::ServiceResults::Post([done] { done(false, "timeout"); });
    }
};

}  // namespace

TEST_F(RemoteConfigTest, GettersWarnAndAnswerEmptyUntilValuesAreActive) {
    EXPECT_EQ(CorvaneSDK::GetRemoteConfigDataAsLong("dup"), 0);
    EXPECT_TRUE(log.Contains("[RemoteConfig] Remote config system is not ready yet."));
    RemoteConfigHelper::Initialize();
    world.Step(1.0 / 60);  // defaults set, fetch under way
    EXPECT_TRUE(RemoteConfigHelper::IsRemoteConfigReady());
    log.Clear();
    EXPECT_EQ(CorvaneSDK::GetRemoteConfigDataAsString("dup"), "");
    EXPECT_FALSE(CorvaneSDK::GetRemoteConfigDataAsObject("dup").has_value());
    EXPECT_FALSE(CorvaneSDK::GetRemoteConfigDataAsBoolean("is_banner_active"));
    EXPECT_TRUE(log.Contains("[RemoteConfig] Remote config data has not been fetched yet."));
    world.StepSeconds(0.5);
    EXPECT_TRUE(CorvaneSDK::GetRemoteConfigDataAsBoolean("is_banner_active"));
}

TEST_F(RemoteConfigTest, DefaultsFirstEntryWinsAndBadlyTypedTextStaysText) {
    Fetch();
    EXPECT_EQ(CorvaneSDK::GetRemoteConfigDataAsLong("dup"), 1);
    EXPECT_EQ(CorvaneSDK::GetRemoteConfigDataAsString("bad_long"), "1.5");
    EXPECT_DOUBLE_EQ(CorvaneSDK::GetRemoteConfigDataAsDouble("ratio"), 0.25);
    auto object = CorvaneSDK::GetRemoteConfigDataAsObject("ratio");
    ASSERT_TRUE(object.has_value());
    EXPECT_EQ(object->source, engine::RemoteConfigValue::Source::Default);
}

TEST_F(RemoteConfigTest, ParseValueReadsEachTypeAndKeepsMismatchesAsText) {
    struct Case {
        const char* raw;
        Type type;
        engine::RemoteDefault expected;
    };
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
    EXPECT_EQ(engine::Preferences::Default().GetInt("interstitial_interval_sec"), 45);
    EXPECT_EQ(GameSettings::InterstitialIntervalSec, 45.0f);
    EXPECT_FALSE(GameSettings::IsBannerActive());
    EXPECT_FALSE(GameSettings::IsBannerActived);
    EXPECT_TRUE(GameSettings::IsInterActived);  // not in the list: the stored default
    EXPECT_TRUE(log.Contains("[RemoteConfig] Remote config data activated. Fetch time: "));
    EXPECT_TRUE(log.Contains("interstitial_interval: 45"));
    EXPECT_TRUE(log.Contains("[RemoteConfig] Unknown parameter key: dup"));
    EXPECT_TRUE(log.Contains("[RemoteConfig] Unknown parameter key: ratio"));

    EXPECT_EQ(CorvaneSDK::GetRemoteConfigDataAsLong("test_variable"), 4294967297LL);
    EXPECT_EQ(CorvaneSDK::GetRemoteConfigDataAsInteger("test_variable"), 1);
    EXPECT_EQ(CorvaneSDK::GetRemoteConfigDataAsFloat("f"), static_cast<double>(0.1f));
    EXPECT_EQ(CorvaneSDK::GetRemoteConfigDataAsString("word"), "hello");
    EXPECT_EQ(CorvaneSDK::GetRemoteConfigDataAsLong("word"), 0);  // unreadable as a number
}

TEST_F(RemoteConfigTest, MalformedServerFileWarnsAndKeepsTheDefaults) {
    Server("{\"interstitial_interval\": ");
    Fetch();
    EXPECT_TRUE(log.Contains("is malformed"));
    EXPECT_TRUE(log.Contains("using the default values"));
    EXPECT_EQ(CorvaneSDK::GetRemoteConfigDataAsLong("interstitial_interval"), 10);
    EXPECT_EQ(GameSettings::InterstitialIntervalSecData(), 10);
}

TEST_F(RemoteConfigTest, FailedFetchLogsOnceAndLeavesValuesUnfetchedForTheRun) {
    engine::OutsideServices::SetRemoteConfig(std::make_shared<FailingRemote>());
    RemoteConfigHelper::Initialize();
    world.StepSeconds(1);
    EXPECT_TRUE(log.Contains("[RemoteConfig] Failed to fetch remote config data: timeout"));
    EXPECT_TRUE(RemoteConfigHelper::IsRemoteConfigReady());
    EXPECT_FALSE(RemoteConfigHelper::IsRemoteConfigDataFetched());
    EXPECT_EQ(CorvaneSDK::GetRemoteConfigDataAsLong("dup"), 0);
    EXPECT_TRUE(log.Contains("[RemoteConfig] Remote config data has not been fetched yet."));
}

TEST_F(RemoteConfigTest, ManagerNotesReadinessOnceAndADuplicateRemovesItself) {
    auto* manager = world.CreateObject("remote")->AddComponent<RemoteConfigManager>();
    auto* duplicate = world.CreateObject("remote2")->AddComponent<RemoteConfigManager>();
    EXPECT_TRUE(duplicate->IsDestroying());
    world.StepSeconds(1);
    EXPECT_FALSE(manager->IsReady());
    Fetch();
    world.Step(1.0 / 60);
    EXPECT_TRUE(manager->IsReady());
    size_t notes = 0;
    for (auto& line : log.Lines()) notes += line.text == "Remote Config is ready";
    EXPECT_EQ(notes, 1u);
}
