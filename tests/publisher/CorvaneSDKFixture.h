/*
 * Gives the publisher tests a mediation service that they drive by hand, a ready set of ad unit
 * ids and a fixture that puts shared static state back around each test. A test installs the
 * service through UseScriptedAds and initializes the helper, then calls FinishStart. From there it
 * plays the ad network's part, by setting ready flags or calling the stored handlers. The
 * services, helpers and settings are reached through statics, so the reset runs both before and
 * after a test.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/World.h"
#include "outside/AdMediation.h"
#include "outside/JsonLinesFile.h"
#include "outside/LocalAnalytics.h"
#include "outside/OutsideServices.h"
#include "outside/RuntimePlatform.h"
#include "outside/ServiceResults.h"
#include "publisher/sdk/CoreAnalyticsHelper.h"
#include "publisher/sdk/CorvaneAppManager.h"
#include "publisher/sdk/CorvaneInitializer.h"
#include "publisher/sdk/CorvaneMediation.h"
#include "publisher/sdk/CorvanePopupManager.h"
#include "publisher/sdk/CorvaneRemoteConfigSettings.h"
#include "publisher/sdk/CorvaneSettings.h"
#include "publisher/sdk/GameSettings.h"
#include "publisher/sdk/MediationHelper.h"
#include "publisher/sdk/RemoteConfigHelper.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempDataDir.h"

namespace corvanetest {

// A mediation service driven by the test: loads wait until the test answers
// them, readiness is what the test says, every call is recorded.
class ScriptedAds : public outside::AdMediation {
public:
    // Held from Start until FinishStart runs it, so a test can look at the state in between.
    std::function<void()> onStarted;
    bool started = false;
    // Indexed by int(AdFormat), as revenue is, so the format values must stay within 0 to 2.
    outside::AdFormatHandlers handlers[3];
    RevenueHandler revenue[3];
    std::vector<std::pair<outside::AdFormat, std::string>> loads;
    std::vector<std::pair<outside::AdFormat, std::string>>
        shows;  // ad unit, placement kept in showPlacements
    std::vector<std::string> showPlacements;
    std::map<int, bool> ready;
    std::vector<std::string> bannerCalls;

    void Start(std::function<void()> cb) override { onStarted = std::move(cb); }
    bool Started() const override { return started; }
    // Sets the flag before running the callback, so code inside it that asks Started() already
    // sees true.
    void FinishStart() {
        started = true;
        if (onStarted) onStarted();
    }
    void SetHandlers(outside::AdFormat f, outside::AdFormatHandlers h) override {
        handlers[int(f)] = std::move(h);
    }
    void SetRevenueHandler(outside::AdFormat f, RevenueHandler h) override { revenue[int(f)] = std::move(h); }
    void Load(outside::AdFormat f, const std::string& unit) override { loads.emplace_back(f, unit); }
    // A format without an entry counts as not ready. The ad unit is ignored, because readiness is
    // kept per format.
    bool IsReady(outside::AdFormat f, const std::string&) const override {
        auto it = ready.find(int(f));
        return it != ready.end() && it->second;
    }
    // Records the call and uses up the ready ad, so a second show needs the flag set again. No
    // handler runs here: the test calls rewardReceived or hidden itself. Both lists grow together,
    // so one index describes one call.
    void Show(outside::AdFormat f, const std::string& unit, const std::string& placement) override {
        shows.emplace_back(f, unit);
        showPlacements.push_back(placement);
        ready[int(f)] = false;
    }
    void CreateBanner(const std::string& unit) override { bannerCalls.push_back("create " + unit); }
    void SetBannerBackground(const std::string& unit, engine::Color) override {
        bannerCalls.push_back("background " + unit);
    }
    void ShowBanner(const std::string& unit) override { bannerCalls.push_back("show " + unit); }
    void HideBanner(const std::string& unit) override { bannerCalls.push_back("hide " + unit); }
    void OpenDebugger() override {}

    outside::AdFormatHandlers& Of(outside::AdFormat f) { return handlers[int(f)]; }
    // Each comparison adds 0 or 1: loads of Rewarded, Banner, Rewarded give 2 for Rewarded.
    int LoadCount(outside::AdFormat f) const {
        int n = 0;
        for (auto& l : loads) n += l.first == f;
        return n;
    }
};

// Test settings: distinct ad units per platform and the documented timings.
inline std::shared_ptr<Corvane_SDK::CorvaneSettings> TestSettings() {
    // The a- and i- prefixes show in a recorded call which platform's field was read.
    auto s = std::make_shared<Corvane_SDK::CorvaneSettings>();
    s->androidBannerAdUnitId = "a-banner";
    s->androidInterstitialAdUnitId = "a-inter";
    s->androidRewardedAdUnitId = "a-rewarded";
    s->iOSBannerAdUnitId = "i-banner";
    s->iOSInterstitialAdUnitId = "i-inter";
    s->iOSRewardedAdUnitId = "i-rewarded";
    s->iOSAppToken = "token";
    return s;
}

// Every process-wide state of the publisher layer back to its start, a fresh
// data folder, the log recorded and a headless world.
class CorvaneSDKTest : public ::testing::Test {
protected:
    // The members are already built when this body runs and still exist when the destructor's body
    // runs, so both resets happen with the data folder and log in place.
    CorvaneSDKTest() { ResetAll(); }
    ~CorvaneSDKTest() override { ResetAll(); }

    static void ResetAll() {
        using namespace Corvane_SDK;
        outside::OutsideServices::ResetForTests();
        outside::RuntimePlatform::ClearOverride();
        CoreAnalyticsHelper::ResetForTests();
        MediationHelper::ResetForTests();
        RemoteConfigHelper::ResetForTests();
        GameSettings::ResetForTests();
        CorvaneInitializer::IsInitialized = false;
        CorvanePopupManager::activePopups.clear();
        CorvaneMediation::OnAttributionChanged.clear();
        CorvaneSettings::SetInstanceForTests(nullptr);
        CorvaneRemoteConfigSettings::SetInstanceForTests(nullptr);
    }

    // Installs the scripted ads and the test settings.
    ScriptedAds& UseScriptedAds() {
        auto ads = std::make_shared<ScriptedAds>();
        outside::OutsideServices::SetAds(ads);
        Corvane_SDK::CorvaneSettings::SetInstanceForTests(TestSettings());
        // A borrowed pointer. The local shared_ptr ends with this call, so scripted_ and the
        // returned reference rely on the services holding the object; don't use either after
        // ResetAll.
        scripted_ = ads.get();
        return *ads;
    }

    std::vector<engine::Json> Lines(const char* file) const { return outside::JsonLinesFile(file).ReadAll(); }

    // Members are destroyed in reverse order, so the world goes first, while the log and data
    // folder still exist for its objects.
    testsupport::TempDataDir dataDir;
    testsupport::LogRecorder log;
    engine::World world;
    ScriptedAds* scripted_ = nullptr;
};

}  // namespace corvanetest
