/*
 * Checks how the settings are found, parsed and read, along with the colour tags used in the log.
 * AssetFolder points the asset store at a folder below the test's data directory, with or without
 * a settings file, and CorvaneSettings::Instance() then has to load from there. The id test needs
 * no asset, as it fills a settings object directly.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/io/Files.h"
#include "publisher/sdk/CorvaneExtensions.h"
#include "publisher/sdk/CorvaneResources.h"
#include "tests/publisher/CorvaneSDKFixture.h"

using namespace Corvane_SDK;

namespace {

class CorvaneSDKSettingsTest : public corvanetest::CorvaneSDKTest {
protected:
    // Runs before the base destructor, so the store lets go of the test's folder while dataDir
    // still exists.
    ~CorvaneSDKSettingsTest() override {
        engine::AssetStore::SetFolder({});
        engine::AssetStore::Clear();
        CorvaneSettings::SetInstanceForTests(nullptr);
    }
    // An asset folder of the test's own, with "Corvane SDK/CorvaneSettings.json" as given.
    void AssetFolder(const std::string* settingsJson) {
        auto folder = dataDir.Path() / "assets";
        // Succeeds when the folders already exist, which lets one test call AssetFolder twice.
        std::filesystem::create_directories(folder / "Corvane SDK");
        if (settingsJson) {
            // A failed ASSERT returns from this helper only; the calling test carries on.
            ASSERT_TRUE(
                engine::Files::WriteWhole(folder / "Corvane SDK" / "CorvaneSettings.json", *settingsJson));
        }
        unsetenv("PEGFALL_ASSET_DIR");
        engine::AssetStore::SetFolder(folder);
        engine::AssetStore::Clear();
    }
};

}  // namespace

TEST_F(CorvaneSDKSettingsTest, RichTextColorCutsEachChannelToAByte) {
    EXPECT_EQ(CorvaneExtensions::RichTextColor("x", CorvaneResources::CorvaneSDKLogColor),
              "<color=#FF66FF>x</color>");
    // Channels are cut, not rounded: 0.999 * 255 = 254.7 gives FE and 0.5 * 255 = 127.5 gives 7F,
    // where rounding would give FF and 80. The alpha of 0 leaves no trace in the tag.
    EXPECT_EQ(CorvaneExtensions::RichTextColor("y", engine::Color(0.999f, 0, 0.5f, 0)),
              "<color=#FE007F>y</color>");
}

TEST_F(CorvaneSDKSettingsTest, TheShippedSettingsLoadFromTheSettingsFolder) {
    // The fixture has set the instance to null, so this call has to load it.
    const CorvaneSettings* settings = CorvaneSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->InitialInterstitialDuration, 120);
    EXPECT_EQ(settings->InterstitialInterval, 90);
    EXPECT_FALSE(settings->RewardedId().empty());
    EXPECT_EQ(CorvaneSettings::Instance(), settings);  // loaded once
    ASSERT_NE(CorvaneRemoteConfigSettings::Instance(), nullptr);
}

TEST_F(CorvaneSDKSettingsTest, MissingSettingsWarnAndAreLookedForAgain) {
    AssetFolder(nullptr);
    EXPECT_EQ(CorvaneSettings::Instance(), nullptr);
    EXPECT_TRUE(
        log.Contains("<color=#FF66FF>Corvane SDK :</color><color=#FFFFFF> Settings File Missing !</color>"));
    std::string json = R"({"androidRewardedAdUnitId": "later"})";
    AssetFolder(&json);
    // No instance was injected or reset since the first lookup, so this passes only if a failed
    // load isn't remembered.
    ASSERT_NE(CorvaneSettings::Instance(), nullptr);
}

TEST_F(CorvaneSDKSettingsTest, MalformedSettingsNameTheFieldAndCountAsMissing) {
    std::string json = R"({"InterstitialInterval": "ninety"})";
    AssetFolder(&json);
    EXPECT_EQ(CorvaneSettings::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("InterstitialInterval"));
    EXPECT_TRUE(log.Contains("Settings File Missing !"));
    // The ads bridge goes on with the documented defaults.
    EXPECT_EQ(MediationHelper::Settings().InterstitialInterval, 90);
}

TEST_F(CorvaneSDKSettingsTest, IdsAreTrimmedAndPickedByPlatform) {
    CorvaneSettings s;
    s.androidInterstitialAdUnitId = " a-inter ";
    s.iOSInterstitialAdUnitId = "\ti-inter\n";
    s.androidAppToken = "a-token";
    s.iOSAppToken = "i-token";
    s.mediationSdkKey = "  key  ";
    EXPECT_EQ(s.InterstitialId(), "i-inter");  // every platform but Android takes the iOS field
    EXPECT_EQ(s.AppToken(), "i-token");
    EXPECT_EQ(s.MediationSdkKey(), "key");
    // The same object now answers with the other fields, so the platform is looked up at each
    // call. ResetAll clears the override afterwards.
    outside::RuntimePlatform::OverrideForTests(outside::Platform::Android);
    EXPECT_EQ(s.InterstitialId(), "a-inter");
    EXPECT_EQ(s.AppToken(), "a-token");
}
