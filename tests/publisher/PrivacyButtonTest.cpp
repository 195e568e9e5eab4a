/*
 * Drives a privacy button from its configured link to the opener callback. The fixture shares one
 * settings object with the tests, which change the link before clicking or calling the component
 * directly. Two tests replace the static opener with a recorder, and the last leaves it unset to
 * reach the headless path.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/camera/OpenURL.h"
#include "engine/scene/World.h"
#include "publisher/monetization/PrivacyButton.h"
#include "publisher/sdk/CorvaneSettings.h"
#include "tests/support/LogRecorder.h"

using KivExtras::MonetizationSystems::PrivacyButton;

namespace {

class PrivacyButtonClickTest : public ::testing::Test {
protected:
    PrivacyButtonClickTest() {
        settings = std::make_shared<Corvane_SDK::CorvaneSettings>();
        Corvane_SDK::CorvaneSettings::SetInstanceForTests(settings);
        engine::SceneObject* object = world.CreateObject("Privacy");
        // The button reference is assigned before construction ends, so the component never
        // finishes construction without it.
        world.BeginConstruction();
        privacy = object->AddComponent<PrivacyButton>();
        privacy->button = object->AddComponent<engine::UiButton>();
        world.EndConstruction();
    }
    ~PrivacyButtonClickTest() override {
        // The opener is static and its lambdas capture test locals by reference, so leaving it set
        // would let a later test call into dead variables.
        KivCore::OpenURL::UrlOpener = nullptr;
        Corvane_SDK::CorvaneSettings::SetInstanceForTests(nullptr);
    }

    std::shared_ptr<Corvane_SDK::CorvaneSettings> settings;
    engine::World world;
    PrivacyButton* privacy = nullptr;
};

}  // namespace

TEST_F(PrivacyButtonClickTest, ClickOpensTheSettingsLinkAsOneArgument) {
    std::vector<std::string> opened;
    KivCore::OpenURL::UrlOpener = [&](const std::string& url) { opened.push_back(url); };
    settings->PrivacyPolicyUrl = " https://www.example.com/privacy-policy?x=1;rm -rf ~ \n";
    // A link with a space is refused as a whole, not split or trimmed inside.
    EXPECT_TRUE(privacy->button->Click());
    EXPECT_TRUE(opened.empty());

    settings->PrivacyPolicyUrl = " https://www.example.com/privacy-policy?x=1 ";
    privacy->button->Click();
    // Outer blanks are trimmed, and the single entry also proves that the earlier click added
    // nothing.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://www.example.com/privacy-policy?x=1"}));
}

TEST_F(PrivacyButtonClickTest, RefusedLinkIsLoggedAndNotOpened) {
    bool opened = false;
    KivCore::OpenURL::UrlOpener = [&](const std::string&) { opened = true; };
    testsupport::LogRecorder log;
    // The escape character must appear in the log as '?', while the printable rest stays.
    settings->PrivacyPolicyUrl = "file:///etc/passwd\x1b[2J";
    EXPECT_FALSE(privacy->OpenPrivacyPolicy());
    EXPECT_FALSE(opened);
    EXPECT_TRUE(log.Contains("PrivacyButton: refused link 'file:///etc/passwd?[2J'"));
}

TEST_F(PrivacyButtonClickTest, HeadlessWorldOnlyLogsTheLink) {
    testsupport::LogRecorder log;
    settings->PrivacyPolicyUrl = "https://www.example.com/privacy-policy";
    EXPECT_TRUE(privacy->OpenPrivacyPolicy());
    EXPECT_TRUE(log.Contains("OpenURL: headless, not opening https://www.example.com/privacy-policy"));
}
