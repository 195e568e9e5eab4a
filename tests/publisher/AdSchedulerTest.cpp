/*
 * Checks when the ad scheduler counts, warns, fires and resets, and how it stops game time, grants
 * rewards and wakes banners. Game time moves only when a test steps the world, and wall time only
 * when a test changes now, so limits can be hit exactly. The countdown needs Arm, while the idle
 * timer is started separately; an ad plays by itself only when both have run long enough.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "publisher/monetization/AdsManager.h"
#include "publisher/monetization/Banner.h"
#include "publisher/monetization/GameLauncher.h"
#include "publisher/monetization/StoreAdReward.h"

using namespace KivExtras::MonetizationSystems;
using engine::SceneObject;

namespace {

class AdSchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scenes::Register("AdSchedulerNext", [](engine::World&) {});
        ads = world.CreateObject("Ads")->AddComponent<AdsManager>();
        // The clock is static and the lambda holds this, so TearDown has to clear it; otherwise it
        // would refer to a destroyed fixture.
        AdsManager::WallClock = [this] { return now; };
    }
    void TearDown() override { AdsManager::WallClock = nullptr; }

    // Quarter-second frames keep the sums exact.
    void Run(double seconds) { world.StepSeconds(seconds, 0.25); }
    // StartAds alone leaves the countdown at 0, so tests that need it to run make both calls.
    void Arm() {
        ads->StartAds();
        ads->StartInterAdTimer();
    }

    engine::World world;
    AdsManager* ads = nullptr;
    AdsManager::Clock::time_point now{std::chrono::hours(24 * 365 * 50)};
};

}  // namespace

TEST_F(AdSchedulerTest, FirstManagerSurvivesLoadsAndLaterOnesRemoveThemselves) {
    EXPECT_EQ(AdsManager::Instance.Get(), ads);
    world.LoadScene("AdSchedulerNext");
    ASSERT_EQ(AdsManager::Instance.Get(), ads);

    engine::Ref<SceneObject> second = world.CreateObject("Ads2");
    second->AddComponent<AdsManager>();
    // The Ref tests false once its object is gone, which a plain pointer could not show.
    world.Step(0.25);
    EXPECT_FALSE(second);
    EXPECT_EQ(AdsManager::Instance.Get(), ads);
}

TEST_F(AdSchedulerTest, CountdownStaysIdleUntilStartedAndArmed) {
    ads->StartIdleTimer();
    Run(40);
    ads->StartAds();
    Run(40);
    EXPECT_EQ(ads->InterAdCurrentTimer(), 0);
    EXPECT_EQ(ads->InterAdIdleTimer(), 0);
    EXPECT_FALSE(ads->CanTriggerInterAd());
}

TEST_F(AdSchedulerTest, DefaultThresholdsDriveTheCountdown) {
    Arm();
    Run(20);
    // At 20 seconds the warning is still off, and at 20.25 it is on. The trigger treats its limit
    // differently: 20.25 + 9.5 = 29.75 is too early, but exactly 30 is enough.
    EXPECT_FALSE(ads->InterWillBeShown);
    Run(0.25);
    EXPECT_TRUE(ads->InterWillBeShown);
    Run(9.5);
    EXPECT_FALSE(ads->CanTriggerInterAd());
    Run(0.25);
    EXPECT_TRUE(ads->CanTriggerInterAd());
    Run(10);
    // Without the idle timer nothing plays by itself.
    EXPECT_FLOAT_EQ(ads->InterAdCurrentTimer(), 40);

    // The idle timer, started late, reaches 30 s at 60 s of countdown.
    ads->StartIdleTimer();
    Run(29.75);
    EXPECT_FLOAT_EQ(ads->InterAdCurrentTimer(), 69.75f);
    // Idle time reaches 30 in this frame, with the countdown long past its own limit, so the ad
    // plays and both timers go back to 0.
    Run(0.25);
    EXPECT_EQ(ads->InterAdCurrentTimer(), 0);
    EXPECT_EQ(ads->InterAdIdleTimer(), 0);
    EXPECT_FALSE(ads->CanTriggerInterAd());
}

TEST_F(AdSchedulerTest, PauseLetsTimersGrowButFreezesTheFlags) {
    Arm();
    ads->StartIdleTimer();
    Run(15);
    ads->PauseInterAd();
    Run(30);
    EXPECT_FLOAT_EQ(ads->InterAdCurrentTimer(), 45);
    EXPECT_FLOAT_EQ(ads->InterAdIdleTimer(), 45);
    // The timers are past both limits, but the flags keep the values they had at 15 seconds, when
    // the pause began.
    EXPECT_FALSE(ads->CanTriggerInterAd());
    EXPECT_FALSE(ads->InterWillBeShown);

    ads->ResumeInterAd();
    Run(0.25);
    // Both past 30 s: the next frame plays and resets.
    EXPECT_EQ(ads->InterAdCurrentTimer(), 0);
}

TEST_F(AdSchedulerTest, TimersStandStillWhileGameTimeIsStopped) {
    Arm();
    ads->StartIdleTimer();
    Run(5);
    world.GetTime().SetScale(0);
    Run(60);
    // The timers count scaled time, so 60 seconds of frames at scale 0 add nothing.
    EXPECT_FLOAT_EQ(ads->InterAdCurrentTimer(), 5);
    EXPECT_FLOAT_EQ(ads->InterAdIdleTimer(), 5);
}

TEST_F(AdSchedulerTest, LongAbsenceResetsTheCountdown) {
    struct Case {
        int awaySeconds;
        float expected;
    };
    // The limit itself counts as a long absence: 599 seconds keep the countdown at 10, 600 clear
    // it.
    for (Case c : {Case{599, 10}, Case{600, 0}, Case{3600, 0}}) {
        SCOPED_TRACE(c.awaySeconds);
        // The cases share one manager, so the 10 seconds kept by the first would otherwise carry
        // into the next.
        ads->ResetInterAdTimer("test");
        Arm();
        Run(10);
        world.SetFocus(false);
        now += std::chrono::seconds(c.awaySeconds);
        world.SetFocus(true);
        EXPECT_FLOAT_EQ(ads->InterAdCurrentTimer(), c.expected);
    }
}

TEST_F(AdSchedulerTest, FocusGainWithoutEarlierLossKeepsTheCountdown) {
    Arm();
    Run(10);
    now += std::chrono::hours(2);
    // No loss was recorded, so there is no absence to measure and the two hours do not count.
    world.SetFocus(true);
    EXPECT_FLOAT_EQ(ads->InterAdCurrentTimer(), 10);
}

TEST_F(AdSchedulerTest, NestedGameTimeStopsRestoreTheScaleAtTheLastStart) {
    std::vector<float> seenScales;
    ads->OnStopGameTime.Add([&] { seenScales.push_back(world.GetTime().Scale()); });
    int startId = ads->OnStartGameTime.Add([&] { seenScales.push_back(world.GetTime().Scale()); });
    world.GetTime().SetScale(0.5f);

    ads->StopGameTime();
    EXPECT_EQ(world.GetTime().Scale(), 0);
    EXPECT_TRUE(GameLauncher::IsGamePaused());
    // The depth goes to 2 and back to 1 here. The scale to restore is the 0.5 from the first stop;
    // saving it again at this one would store 0 and leave the game frozen.
    ads->StopGameTime();
    ads->StartGameTime();
    // The outer stop still holds.
    EXPECT_EQ(world.GetTime().Scale(), 0);
    EXPECT_TRUE(GameLauncher::IsGamePaused());
    ads->StartGameTime();
    EXPECT_EQ(world.GetTime().Scale(), 0.5f);
    EXPECT_FALSE(GameLauncher::IsGamePaused());
    EXPECT_EQ(ads->GameTimeStopDepth(), 0);
    // Listeners see the scale before the change.
    EXPECT_EQ(seenScales, (std::vector<float>{0.5f, 0, 0, 0}));

    ads->OnStartGameTime.Remove(startId);
    EXPECT_EQ(ads->OnStartGameTime.Count(), 0u);
}

TEST_F(AdSchedulerTest, AStartWithoutAStopChangesNothing) {
    int starts = 0;
    ads->OnStartGameTime.Add([&] { ++starts; });
    world.GetTime().SetScale(0.25f);
    // An unmatched start must not push the depth below 0, or it would cancel out the next stop.
    ads->StartGameTime();
    EXPECT_EQ(world.GetTime().Scale(), 0.25f);
    EXPECT_EQ(starts, 0);
    // A later stop and start still restore the scale of that stop.
    ads->StopGameTime();
    ads->StartGameTime();
    ads->StartGameTime();
    EXPECT_EQ(world.GetTime().Scale(), 0.25f);
    EXPECT_EQ(starts, 1);
}

TEST_F(AdSchedulerTest, RewardsAreGrantedAtOnceAndStoreRewardsOnlyOnce) {
    StoreAdReward reward;
    int granted = 0;
    reward.OnRewardedSuccess.push_back([&] { ++granted; });
    reward.OnRewardedSuccess.push_back([&] { granted += 10; });
    ads->PlayRewardedAd(reward);
    // The sum 1 + 10 shows that each callback ran once, within the call itself; the second
    // OnReward leaves it alone.
    EXPECT_EQ(granted, 11);
    EXPECT_EQ(ads->CurrentAdReward(), &reward);
    reward.OnReward();
    EXPECT_EQ(granted, 11);
    EXPECT_FALSE(reward.GetRewardName().has_value());
    EXPECT_EQ(reward.GetRewardAmount(), 0);
}

TEST_F(AdSchedulerTest, BannerWaitsForTheSchedulersAdsInit) {
    auto makeBanner = [&](const std::string& name) {
        SceneObject* object = world.CreateObject(name);
        auto* banner = object->AddComponent<Banner>();
        banner->root = world.CreateObject(name + "Root", object);
        return banner;
    };
    Banner* waiting = makeBanner("Waiting");
    Banner* disabled = makeBanner("Disabled");
    world.Step(0.25);
    EXPECT_FALSE(waiting->root->ActiveSelf());
    // Switched off only after its first frame, so it has had the same start as the waiting one and
    // differs just in being inactive when the init arrives.
    disabled->Owner().SetActive(false);

    // The flag serves banners created later, such as Late; the action wakes those already waiting.
    ads->SetIsAdsInit(true);
    ads->OnAdsInitAction();
    EXPECT_TRUE(waiting->IsInit());
    EXPECT_TRUE(waiting->root->ActiveSelf());
    EXPECT_EQ(waiting->ReferencePixelsPerUnit(), Banner::kReferencePixelsPerUnit);
    EXPECT_FALSE(disabled->IsInit());

    Banner* late = makeBanner("Late");
    world.Step(0.25);
    EXPECT_TRUE(late->root->ActiveSelf());
}

// Stands outside the fixture, whose SetUp would create a manager.
TEST(AdSchedulerBannerTest, BannerWithoutSchedulerActivatesAtOnce) {
    engine::World world;
    auto* banner = world.CreateObject("Banner")->AddComponent<Banner>();
    banner->root = world.CreateObject("Root", &banner->Owner());
    world.Step(0.25);
    EXPECT_TRUE(banner->IsInit());
    EXPECT_TRUE(banner->root->ActiveSelf());
}
