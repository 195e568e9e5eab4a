/*
 * Drives booster widgets, their panel, their manager and the balloon that carries them through a
 * simulated world, and checks what they leave in shared state. A tap spends a stored booster or,
 * with none stored, asks RewardPort for an ad; a granted tap adds the widget's share to a bonus
 * for 120 seconds and then takes it back. Bonuses, the stage-changing flag and the collector list
 * are statics, so the tests read and set them directly. Time moves only when a test steps the
 * world, so periods are checked by stepping just short of their end and just past it.
 */
#include <gtest/gtest.h>

#include "core/events/RBuss.h"
#include "engine/io/Random.h"
#include "gameplay/boosters/BalloonBoosterController.h"
#include "gameplay/boosters/BoosterData.h"
#include "gameplay/boosters/BoosterManager.h"
#include "gameplay/boosters/BoosterPanel.h"
#include "gameplay/boosters/BoosterREvent.h"
#include "gameplay/boosters/BoosterStatic.h"
#include "gameplay/boosters/Booster_AttackSpeed.h"
#include "gameplay/boosters/Booster_BallValue.h"
#include "gameplay/boosters/Booster_CollectorLevel.h"
#include "gameplay/boosters/Booster_ShootCount.h"
#include "gameplay/plinko/BallCollector.h"
#include "gameplay/stage/StageREvents.h"
#include "gameplay/stage/StageStatic.h"
#include "tests/gameplay/BoosterFixture.h"
#include "tests/gameplay/ShooterFixture.h"

using namespace Project;
using boostertest::RewardPort;

namespace {

class BoosterTest : public shootertest::ShooterFixture {
protected:
    void SetUp() override {
        ShooterFixture::SetUp();
        port = RewardPort::Install();
        data.id = "booster_speed";
    }

    // Wires up by hand the parts a widget switches between, but leaves Build to the caller. A test
    // can therefore store boosters or set actions first, or skip Build and call StartCooldown
    // directly.
    template <class T>
    T* MakeWidget(const char* name = "Booster") {
        engine::SceneObject* o = world.CreateObject(name);
        auto* b = o->AddComponent<T>();
        b->data = &data;
        b->mainRoot = world.CreateObject("Main", o);
        b->rwRoot = world.CreateObject("Ad", o);
        b->cooldownRoot = world.CreateObject("Cooldown", o);
        auto* label = world.CreateObject("Count", o)->AddComponent<engine::UiLabel>();
        // The widget puts the stored number in place of #count, so two stored boosters read x2.
        label->SetText("x#count");
        b->boosterCountText = label;
        b->cooldownImage = world.CreateObject("Fill", o)->AddComponent<engine::UiImage>();
        b->activateButton = o->AddComponent<engine::UiButton>();
        return b;
    }

    // Collectors of one stage, each at multiplier 1.
    BallCollectorController* MakeCollectors(int count) {
        engine::SceneObject* root = world.CreateObject("Collectors");
        auto* controller = root->AddComponent<BallCollectorController>();
        for (int i = 0; i < count; ++i) world.CreateObject("Collector", root)->AddComponent<BallCollector>();
        // Build comes last, once the collectors it works on exist under the root.
        controller->Build();
        return controller;
    }

    // Goes through the static list, so after a second MakeCollectors the index means a collector
    // of the newer stage.
    static int Total(int index) {
        return BallCollectorController::BallCollectorList[static_cast<size_t>(index)]->TotalMultiplier();
    }

    std::shared_ptr<RewardPort> port;
    // One record serves every widget of a test, so all of them share the id booster_speed and its
    // stored count, whatever their kind. Its address matters too: the change message is compared
    // by pointer, and a copy would not match.
    BoosterData data;
};

// The port's grant flag is false by default, so the ad callback answers no within the click
// itself. The click still counts as taken and the placement is recorded, but no period, bonus,
// unlock or event may follow.
TEST_F(BoosterTest, NoStoredBoosterShowsTheAdMarkAndADeclinedAdChangesNothing) {
    auto* booster = MakeWidget<Booster_AttackSpeed>();
    booster->Build();
    EXPECT_TRUE(booster->rwRoot->ActiveSelf());
    EXPECT_FALSE(booster->boosterCountText->Owner().ActiveSelf());
    EXPECT_TRUE(booster->mainRoot->ActiveSelf());

    ASSERT_TRUE(booster->activateButton->Click());
    EXPECT_EQ(port->placements, (std::vector<std::string>{"RW_Booster_booster_speed"}));
    EXPECT_FALSE(booster->IsOnCooldown);
    EXPECT_EQ(ShooterStatic::GetBonus(BonusTypes::AttackSpeed), 0);
    EXPECT_TRUE(port->unlocks.empty());
    EXPECT_TRUE(port->pubEvents.empty());
}

TEST_F(BoosterTest, ATapWhileTheStageChangesIsIgnored) {
    auto* booster = MakeWidget<Booster_AttackSpeed>();
    booster->Build();
    port->grant = true;
    StageStatic::IsStageChanging = true;
    booster->activateButton->Click();
    EXPECT_TRUE(port->placements.empty());
    EXPECT_FALSE(booster->IsOnCooldown);
    // Lowering the flag and tapping again shows that the flag alone stopped the first tap. It also
    // keeps the static from leaking into later tests.
    StageStatic::IsStageChanging = false;
    booster->activateButton->Click();
    EXPECT_TRUE(booster->IsOnCooldown);
}

// Starts from a bonus of 50 so that adding and taking back can be told from setting and clearing:
// 50 + 200 gives 250 during the period and 50 again after it. A widget that reset the bonus to
// zero would wipe out the upgrade's share.
TEST_F(BoosterTest, GrantedAdRunsThePeriodFillsTheImageAndTakesTheBonusBack) {
    Save().CompletedStageCount = 2;
    ShooterStatic::SetBonus(BonusTypes::AttackSpeed, 50);  // an upgrade's share
    auto* booster = MakeWidget<Booster_AttackSpeed>();
    int started = 0, finished = 0;
    booster->StartedAction = [&] { ++started; };
    booster->FinishedAction = [&] { ++finished; };
    booster->Build();
    port->grant = true;
    booster->activateButton->Click();

    EXPECT_TRUE(booster->IsOnCooldown);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ShooterStatic::GetBonus(BonusTypes::AttackSpeed), 250);
    EXPECT_TRUE(booster->cooldownRoot->ActiveSelf());
    EXPECT_FALSE(booster->mainRoot->ActiveSelf());
    EXPECT_EQ(port->unlocks, (std::vector<std::string>{"booster_speed"}));
    // Two completed stages are reported in two ways: the unlock carries 3, the stage now being
    // played, while the event carries the completed count, 2.
    EXPECT_EQ(port->unlockLevels, (std::vector<int>{3}));
    EXPECT_EQ(port->pubEvents, (std::vector<std::string>{"booster_speed level=2"}));

    // A tap during the period does nothing.
    booster->activateButton->Click();
    EXPECT_EQ(port->placements.size(), 1u);

    world.StepSeconds(60);
    // 60 of 120 seconds leave the image half full. The tolerance of 0.02 stands for 2.4 seconds of
    // the period, far more than one frame.
    EXPECT_NEAR(booster->cooldownImage->FillAmount(), 0.5f, 0.02f);
    world.StepSeconds(59);
    EXPECT_TRUE(booster->IsOnCooldown);
    // 60 + 59 + 1.1 makes 120.1 seconds, just past the end, where a second earlier the period was
    // still running.
    world.StepSeconds(1.1);
    EXPECT_FALSE(booster->IsOnCooldown);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(ShooterStatic::GetBonus(BonusTypes::AttackSpeed), 50);
    EXPECT_TRUE(booster->mainRoot->ActiveSelf());
    EXPECT_FALSE(booster->cooldownRoot->ActiveSelf());
}

TEST_F(BoosterTest, EachKindAppliesItsShareForThePeriodOnly) {
    struct Case {
        BoosterBase* booster;
        BonusTypes type;
        int share;
    };
    // The shares are in the units of their bonus: 200 for the first two kinds, a plain 1 for the
    // shoot count.
    Case cases[] = {
        {MakeWidget<Booster_AttackSpeed>(), BonusTypes::AttackSpeed, 200},
        {MakeWidget<Booster_BallValue>(), BonusTypes::BallValue, 200},
        {MakeWidget<Booster_ShootCount>(), BonusTypes::ShootCount, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.booster->cooldownSeconds, 120);
        // Starts the period directly, so neither an ad nor the stored count plays a part. No time
        // passes between the three starts, and one step of 121 seconds ends them all.
        c.booster->StartCooldown();
        EXPECT_EQ(ShooterStatic::GetBonus(c.type), c.share);
    }
    world.StepSeconds(121);
    for (const Case& c : cases) EXPECT_EQ(ShooterStatic::GetBonus(c.type), 0);
}

TEST_F(BoosterTest, StoredBoostersAreSpentFirstAndCountsNeverGoNegative) {
    // Stored before Build, so the first refresh already finds a count of 2 and hides the ad mark.
    BoosterStatic::IncreaseBooster(data, 2);
    auto* booster = MakeWidget<Booster_BallValue>();
    booster->Build();
    EXPECT_FALSE(booster->rwRoot->ActiveSelf());
    EXPECT_EQ(booster->boosterCountText->Text(), "x2");

    std::vector<int> published;
    // Subscribed after the increase, so the list holds only changes from the tap onwards. The
    // managers object bounds the subscription's life.
    KivCore::RBuss::OnEvent<BoosterREvent::BoosterValueChangedREvent>().TakeUntilDestroy(*managers).Subscribe(
        [&](const BoosterREvent::BoosterValueChangedREvent& e) {
            EXPECT_EQ(e.Data, &data);
            published.push_back(e.NewValue);
        });
    booster->activateButton->Click();
    EXPECT_TRUE(booster->IsOnCooldown);
    EXPECT_TRUE(port->placements.empty());
    EXPECT_EQ(published, (std::vector<int>{1}));
    EXPECT_EQ(booster->boosterCountText->Text(), "x1");
    EXPECT_EQ(Reread().GetBoosterInfo("booster_speed").count, 1);

    // Taking 5 from the remaining 1 must stop at 0, both in the message and in the saved record,
    // instead of reaching -4.
    BoosterStatic::DecreaseBooster(data, 5);
    EXPECT_EQ(published.back(), 0);
    EXPECT_EQ(Reread().GetBoosterInfo("booster_speed").count, 0);
}

TEST_F(BoosterTest, InteractionLockBlocksTaps) {
    auto* booster = MakeWidget<Booster_AttackSpeed>();
    booster->Build();
    // Passing true locks interaction and false releases it. The second tap gets as far as the ad,
    // which is declined, so one placement is the whole trace.
    ShooterStatic::SetInteraction(true);
    booster->activateButton->Click();
    EXPECT_TRUE(port->placements.empty());
    ShooterStatic::SetInteraction(false);
    booster->activateButton->Click();
    EXPECT_EQ(port->placements.size(), 1u);
}

// The restart at 100 seconds moves the end from 120 to 220. At 200 the period still runs, and at
// 221 it is over. The share must read 200 after the second start, not 400, or one closing step
// would leave 200 behind for good.
TEST_F(BoosterTest, SecondGrantDuringThePeriodRestartsItWithoutStackingTheShare) {
    auto* booster = MakeWidget<Booster_AttackSpeed>();
    booster->StartCooldown();
    world.StepSeconds(100);
    booster->StartCooldown();
    EXPECT_EQ(ShooterStatic::GetBonus(BonusTypes::AttackSpeed), 200);
    world.StepSeconds(100);
    EXPECT_TRUE(booster->IsOnCooldown);
    world.StepSeconds(21);
    EXPECT_EQ(ShooterStatic::GetBonus(BonusTypes::AttackSpeed), 0);
}

TEST_F(BoosterTest, WidgetDestroyedMidPeriodTakesItsShareWithIt) {
    auto* booster = MakeWidget<Booster_ShootCount>();
    booster->StartCooldown();
    world.Destroy(&booster->Owner());
    // One frame is stepped so that the removal has taken effect before the bonus is read.
    world.Step(1.0 / 60);
    EXPECT_EQ(ShooterStatic::GetBonus(BonusTypes::ShootCount), 0);
}

// The booster is worth five levels a collector, so a multiplier of 1 becomes 6. Taking five levels
// from collectors that never got them would leave them at 1 - 5 = -4, which is what the second
// half guards against.
TEST_F(BoosterTest, CollectorBoosterRaisesEveryCollectorAndSparesTheNextStage) {
    MakeCollectors(3);
    auto* booster = MakeWidget<Booster_CollectorLevel>();
    booster->StartCooldown();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Total(i), 6);
    world.StepSeconds(121);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Total(i), 1);

    // Across a stage change the new collectors never got the levels, so
    // they keep their own multipliers when the period ends.
    booster->StartCooldown();
    MakeCollectors(4);
    EXPECT_EQ(Total(0), 1);
    world.StepSeconds(121);
    EXPECT_EQ(BallCollectorController::TotalCollectorUpgrades, 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Total(i), 1);
}

// No time is stepped, so the finished action and the returned bonus can only come from
// ResetBooster itself.
TEST_F(BoosterTest, ResetEndsThePeriodWithItsClosingSteps) {
    auto* booster = MakeWidget<Booster_BallValue>();
    int finished = 0;
    booster->FinishedAction = [&] { ++finished; };
    booster->StartCooldown();
    booster->ResetBooster();
    EXPECT_FALSE(booster->IsOnCooldown);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(ShooterStatic::GetBonus(BonusTypes::BallValue), 0);
}

TEST_F(BoosterTest, PanelRefreshesOnCountChangesAndResetsOnStageChange) {
    auto* booster = MakeWidget<Booster_AttackSpeed>();
    auto* panel = world.CreateObject("Panel")->AddComponent<BoosterPanel>();
    panel->boosterList.emplace_back(booster);
    // The widget is never built by the test; its ad mark shows because the panel builds the
    // boosters in its list.
    panel->Build();
    EXPECT_TRUE(booster->rwRoot->ActiveSelf());
    // Written straight into the record: only the message tells the widget.
    Save().GetBoosterInfo(data.id).count = 3;
    KivCore::RBuss::Publish(BoosterREvent::BoosterValueChangedREvent(&data, 3));
    EXPECT_EQ(booster->boosterCountText->Text(), "x3");
    booster->StartCooldown();
    // The message carries no stage, and the reset must not depend on one.
    KivCore::RBuss::Publish(StageREvents::StageChangedREvent(nullptr));
    EXPECT_FALSE(booster->IsOnCooldown);
    EXPECT_EQ(ShooterStatic::GetBonus(BonusTypes::AttackSpeed), 0);
}

class BalloonTest : public BoosterTest {
protected:
    // The two path points lie at x = -2 and x = 2, so a test can tell from the position which one
    // the balloon is at. A count of zero is allowed and leaves the list empty.
    BalloonBoosterController* MakeBalloon(int boosters) {
        engine::SceneObject* root = world.CreateObject("Balloon Booster");
        balloon = root->AddComponent<BalloonBoosterController>();
        move = world.CreateObject("Balloon", root);
        balloon->moveRoot = move;
        for (float x : {-2.0f, 2.0f}) {
            engine::SceneObject* point = world.CreateObject("Point", root);
            point->GetTransform().SetPosition({x, 1, 0});
            balloon->movePath.emplace_back(point);
        }
        for (int i = 0; i < boosters; ++i) {
            auto* b = MakeWidget<Booster_AttackSpeed>("Widget");
            b->GetTransform().SetParent(&move->GetTransform(), false);
            balloon->boosterList.emplace_back(b);
        }
        return balloon;
    }
    BoosterBase* Widget(int i) { return balloon->boosterList[static_cast<size_t>(i)].Get(); }

    BalloonBoosterController* balloon = nullptr;
    engine::SceneObject* move = nullptr;
};

// The waits are drawn from the shared random source, so the test holds for
// any draw within the documented ranges; the seed makes a failure repeatable.
TEST_F(BalloonTest, ComesAfterFiveToNineSecondsAndLeavesUntappedAfterTwentyToTwentyNine) {
    engine::Random::Default().Seed(20261230);
    // Waits are measured in whole frames, so a result may be off by one frame plus a little
    // rounding.
    constexpr double kFrame = 1.0 / 60, kSlack = kFrame + 1e-6;
    // Returns the simulated seconds until the condition holds. The limit ends the loop when it
    // never does, so a balloon that fails to come fails the test instead of hanging it.
    auto stepUntil = [&](auto done, double limit) {
        double waited = 0;
        while (!done() && waited < limit) {
            world.Step(kFrame);
            waited += kFrame;
        }
        return waited;
    };
    auto shown = [&] { return move->ActiveSelf(); };
    auto gone = [&] { return !move->ActiveSelf(); };

    MakeBalloon(2);
    balloon->Build();
    EXPECT_FALSE(move->ActiveSelf());
    double came = stepUntil(shown, 30);
    ASSERT_TRUE(move->ActiveSelf());
    EXPECT_GE(came, 5 - kSlack);
    EXPECT_LE(came, 9 + kSlack);
    BoosterBase* first = balloon->SelectedBooster.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(move->GetTransform().Position().x, -2.0f);  // held at the first point

    // The stay, then the shrink.
    double stayed = stepUntil(gone, 60);
    EXPECT_FALSE(move->ActiveSelf());
    EXPECT_GE(stayed, 20 + BalloonBoosterController::kRecallSeconds - kSlack);
    // Two slacks here, because the stay and the shrink that follows can each end up to a frame
    // late.
    EXPECT_LE(stayed, 29 + BalloonBoosterController::kRecallSeconds + 2 * kSlack);
    EXPECT_FALSE(first->activateButton->Interactable());
    // The shrink must be undone while the balloon is hidden, or it would come back at no size.
    EXPECT_FLOAT_EQ(move->GetTransform().LocalScale().x, 1.0f);

    double cameAgain = stepUntil(shown, 30);
    ASSERT_TRUE(move->ActiveSelf());
    EXPECT_GE(cameAgain, 5 - kSlack);
    EXPECT_LE(cameAgain, 9 + kSlack);
    BoosterBase* second = balloon->SelectedBooster.Get();
    EXPECT_NE(second, first);  // turns in list order
    EXPECT_FALSE(first->Owner().ActiveSelf());
    EXPECT_TRUE(second->activateButton->Interactable());
}

TEST_F(BalloonTest, AnActivatedBoosterRidesAlongUntilItsPeriodEnds) {
    MakeBalloon(1);
    balloon->Build();
    // 9.1 seconds outlast the longest wait of 9, whatever was drawn, and are too short for the
    // shortest stay of 20 to run out.
    world.StepSeconds(9.1);
    ASSERT_TRUE(move->ActiveSelf());
    EXPECT_EQ(balloon->SelectedBooster.Get(), Widget(0));
    port->grant = true;
    Widget(0)->activateButton->Click();
    world.StepSeconds(100);
    EXPECT_TRUE(move->ActiveSelf());  // past the stay: it stays while active
    world.StepSeconds(21);
    // The period ended at 120 of these 121 seconds, so the shrink may be under way or already
    // over, depending on its length.
    EXPECT_TRUE(balloon->IsRecalling() || !move->ActiveSelf());
    // About 11 seconds have then passed since the period ended, room for the shrink and a wait of
    // up to 9.
    world.StepSeconds(10);
    // With one booster the same one comes back, tappable again.
    ASSERT_TRUE(move->ActiveSelf());
    EXPECT_EQ(balloon->SelectedBooster.Get(), Widget(0));
    EXPECT_TRUE(Widget(0)->activateButton->Interactable());
}

// 30 seconds is more than three times the longest wait, so a balloon that meant to come would have
// shown.
TEST_F(BalloonTest, WithoutBoostersTheBalloonNeverComes) {
    MakeBalloon(0);
    balloon->Build();
    world.StepSeconds(30);
    EXPECT_FALSE(move->ActiveSelf());
}

TEST_F(BalloonTest, ManagerHidesThePanelAndStartsTheBalloon) {
    MakeBalloon(1);
    auto* manager = world.CreateObject("BoosterManager")->AddComponent<BoosterManager>();
    auto* panel = world.CreateObject("Panel")->AddComponent<BoosterPanel>();
    manager->boosterPanel = panel;
    manager->balloonBooster = balloon;
    // The two start-up calls are made by hand and in this order. The balloon is not built by the
    // test, so its arrival shows that the manager started it.
    manager->KAwake();
    manager->KStart();
    EXPECT_EQ(BoosterManager::Instance.Get(), manager);
    EXPECT_FALSE(panel->Owner().ActiveSelf());
    world.StepSeconds(9.1);
    EXPECT_TRUE(move->ActiveSelf());
}

}  // namespace
