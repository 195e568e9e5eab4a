/*
 * Plays the game scene from the first balls to the second stage and checks payouts, saved records,
 * the popup between stages and the order of stage events. The fixture listens on RBuss: stage
 * events become strings in stageLog, a stock change opens a new Payout, and the experience gained
 * after it is filled into the latest one. The tests drop balls, step the world, and compare these
 * logs with the static stock, experience and stage state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/events/RBuss.h"
#include "core/save/KSaver.h"
#include "engine/io/Files.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"
#include "gameplay/damage/DamageNumber.h"
#include "gameplay/exp/ExpREvents.h"
#include "gameplay/exp/ExpStatic.h"
#include "gameplay/exp/NextStagePopup.h"
#include "gameplay/plinko/BallBase.h"
#include "gameplay/plinko/BallCatalog.h"
#include "gameplay/plinko/BallCollector.h"
#include "gameplay/plinko/BallStatic.h"
#include "gameplay/shooters/ShooterSave.h"
#include "gameplay/stage/StageBase.h"
#include "gameplay/stage/StageREvents.h"
#include "gameplay/stage/StageStatic.h"
#include "services/stock/StockREvents.h"
#include "services/stock/StockSave.h"
#include "services/stock/StockStatic.h"
#include "tests/game/GameProcess.h"
#include "tests/support/TempDataDir.h"

using namespace Project;
using KivCore::RBuss;
using KivExtras::StockStatic;
using KivExtras::StockTypes;

namespace {

// One payout as the player sees it: the coins, the experience and the
// floating number that went with it.
struct Payout {
    float coins = 0;
    // Stays 0 when no experience gain follows the coins, which is how the first test tells ball
    // payouts from other income.
    int64_t exp = 0;
    std::vector<float> numbers;  // of the numbers spawned with it
};

class RoadScenario : public ::testing::Test {
protected:
    void SetUp() override {
        gametest::ResetGameProcess();
        // With no wait between writes, earnings reach the file at the next frame's end; the check
        // of StockSave.kiv after a single step relies on it.
        KivExtras::StockStatic::EarningsWriteInterval = 0;
        gametest::LoadGameScene(world);
        RBuss::OnEvent<StageREvents::StageChangeProcessStartedREvent>().Subscribe(
            [this](const auto& e) { stageLog.push_back("started " + std::to_string(e.Stage->StageIndex)); });
        RBuss::OnEvent<StageREvents::StageChangeProcessFinishedREvent>().Subscribe(
            [this](const auto& e) { stageLog.push_back("finished " + std::to_string(e.Stage->StageIndex)); });
        RBuss::OnEvent<StageREvents::StageChangedREvent>().Subscribe(
            [this](const auto& e) { stageLog.push_back("changed " + std::to_string(e.Stage->StageIndex)); });
        RBuss::OnEvent<KivExtras::StockREvents::StockValueChangedREvent>().Subscribe([this](const auto& e) {
            Payout p;
            p.coins = e.Delta;
            // Age 0 picks out numbers spawned at this very moment, so a payout's number has to
            // exist before its stock change is announced. Older numbers still floating on screen
            // are left out.
            for (DamageNumber* n : world.FindAll<DamageNumber>())
                if (n->Age() == 0) p.numbers.push_back(n->number);
            payouts.push_back(p);
        });
        // Relies on the stock event coming before the experience event of the same ball. Only
        // gains count, so the drop back to 0 at a stage change does not overwrite the last payout.
        RBuss::OnEvent<ExpREvents::ExpChangedREvent>().Subscribe([this](const auto& e) {
            if (!payouts.empty() && e.Delta > 0) payouts.back().exp = e.Delta;
        });
    }
    // Initialised while the fixture is constructed, before SetUp sets the static to 0, so it holds
    // the value that TearDown puts back.
    const double interval = KivExtras::StockStatic::EarningsWriteInterval;
    void TearDown() override {
        gametest::ResetGameProcess();
        KivExtras::StockStatic::EarningsWriteInterval = interval;
    }

    // Starts a ball of the given level at height 4.6, above the pegs; x chooses the column.
    BallBase* Drop(int level, float x) {
        BallBase* ball = BallStatic::BallCatalog->GetSpawnedBall(level);
        ball->Owner().GetTransform().SetPosition({x, 4.6f, 0});
        ball->Owner().SetActive(true);
        // A ball that comes to rest on top of a peg would sleep there for good.
        if (ball->Rb()) ball->Rb()->SetSleepingAllowed(false);
        return ball;
    }
    // Steps until no ball is in play; false if one is still falling after a while.
    bool StepUntilCollected(double maxSeconds = 20) {
        // The list is checked before each step, so with no ball in play this returns true without
        // moving time. The default of 20 s allows about 1200 steps.
        for (double t = 0; t < maxSeconds; t += 1.0 / 60) {
            if (BallStatic::ActiveBallList.empty()) return true;
            world.Step(1.0 / 60);
        }
        return false;
    }
    std::vector<int> Multipliers() {
        std::vector<int> out;
        for (BallCollector* c : BallStatic::ActiveCollectorList) out.push_back(c->TotalMultiplier());
        return out;
    }

    testsupport::TempDataDir dir;
    engine::World world;
    std::vector<std::string> stageLog;
    std::vector<Payout> payouts;
};

// One continuous run: three single balls, a shower that fills the bar, the popup, then a ball on
// the second stage. Later parts build on the state left by earlier ones, so their order matters.
TEST_F(RoadScenario, BallsArePaidAFullBarEndsTheStageAndContinuingStartsTheNext) {
    world.StepSeconds(1.2);
    ASSERT_TRUE(StageStatic::CurrentStage);
    EXPECT_EQ(stageLog, (std::vector<std::string>{"started 0", "finished 0", "changed 0"}));
    std::vector<int> multipliers = Multipliers();
    ASSERT_GE(multipliers.size(), 5u);
    // A fresh game starts the tutorial, whose first step empties the purse.
    payouts.clear();

    // Balls one at a time, so each payout is known to be that ball's.
    const int levels[] = {0, 2, 4};
    float coins = 0;
    for (size_t i = 0; i < std::size(levels); ++i) {
        BallBase* ball = Drop(levels[i], 0.17f + 0.31f * static_cast<float>(i));
        engine::Ref<BallBase> ref(ball);
        float startX = ball->Owner().GetTransform().Position().x;
        float leastX = startX, mostX = startX;
        // Up to 10 s per ball. The ref is tested again after the step, because that step may
        // collect the ball and its position must not be read then.
        for (int f = 0; f < 600 && ref && !ref->IsDestroying(); ++f) {
            world.Step(1.0 / 60);
            if (ref && !ref->IsDestroying()) {
                float x = ref->Owner().GetTransform().Position().x;
                leastX = std::min(leastX, x);
                mostX = std::max(mostX, x);
            }
        }
        // Exactly one stock change per ball: a missing payout and a doubled one both fail here.
        ASSERT_EQ(payouts.size(), i + 1)
            << "ball " << i << " was not collected; time scale " << world.GetTime().Scale() << ", alive "
            << (ref ? "yes" : "no")
            << (ref ? " at y " + std::to_string(ref->Owner().GetTransform().Position().y) : "");
        EXPECT_GT(mostX - leastX, 0.1f) << "the pegs did not deflect ball " << i;
        const Payout& p = payouts.back();
        int money = levels[i] + 1;
        // A ball pays its level plus one, times the collector's multiplier. For level 2, 6 coins
        // give 6 / 3 = 2 and 2 * 3 = 6 matches; 7 coins also give 2 by integer division, and 6 is
        // not 7, so the next line fails.
        int multiplier = static_cast<int>(p.coins) / money;
        EXPECT_EQ(p.coins, static_cast<float>(multiplier * money)) << i;
        EXPECT_NE(std::find(multipliers.begin(), multipliers.end(), multiplier), multipliers.end()) << i;
        EXPECT_EQ(p.exp, static_cast<int64_t>(p.coins)) << i;
        // Comparing whole vectors also demands that just one number was shown, carrying the amount
        // paid.
        EXPECT_EQ(p.numbers, std::vector<float>{p.coins}) << i;
        coins += p.coins;
    }
    EXPECT_EQ(StockStatic::GetStock(StockTypes::Coin), coins);
    EXPECT_EQ(ExpStatic::Temp().CurrentExpRP.Value(), static_cast<int64_t>(coins));
    world.Step(1.0 / 60);  // earnings reach the file at a frame's end
    std::string stockFile = engine::Files::Read(dir.File("StockSave.kiv")).contents;
    EXPECT_NE(stockFile.find(std::to_string(static_cast<int>(coins))), std::string::npos) << stockFile;

    // A shower of heavy balls fills the bar: the rest are cleared with it.
    int64_t required = StageStatic::CurrentStage->RequiredExp();
    // Twelve balls spread from x -2.0 to 1.85, each worth 41 coins per multiplier point.
    for (int i = 0; i < 12; ++i) Drop(40, -2.0f + 0.35f * static_cast<float>(i));
    for (int f = 0; f < 1200 && StageStatic::CurrentStageIndex == 0; ++f) world.Step(1.0 / 60);
    ASSERT_EQ(StageStatic::CurrentStageIndex, 1);
    EXPECT_TRUE(BallStatic::ActiveBallList.empty());
    // Coins survive the stage change while experience restarts at 0. Balls paid the two in equal
    // amounts, so the purse must hold at least what the bar required.
    EXPECT_GE(static_cast<int64_t>(StockStatic::GetStock(StockTypes::Coin)), required);
    ShooterSave& save = KivCore::KSaver::GetSaveData<ShooterSave>();
    EXPECT_EQ(save.CompletedStageCount, 1);
    EXPECT_NE(engine::Files::Read(dir.File("ShooterSave.kiv")).contents.find("\"CompletedStageCount\":1"),
              std::string::npos);
    EXPECT_EQ(ExpStatic::Temp().CurrentExpRP.Value(), 0);
    EXPECT_EQ(ExpStatic::Temp().MaxExpRP.Value(), StageStatic::CurrentStage->RequiredExp());

    // The new board comes in, then the popup stops the game until the player answers.
    NextStagePopup* popup = nullptr;
    for (int f = 0; f < 1200 && !popup; ++f) {
        world.Step(1.0 / 60);
        popup = world.FindFirst<NextStagePopup>();
    }
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(world.GetTime().Scale(), 0);
    // "finished 1" and "changed 1" are still absent: the change stays open until the popup is
    // answered.
    EXPECT_EQ(stageLog, (std::vector<std::string>{"started 0", "finished 0", "changed 0", "started 1"}));
    ASSERT_TRUE(popup->continueButton->Click());
    EXPECT_EQ(world.GetTime().Scale(), 1);
    world.StepSeconds(0.5);
    EXPECT_EQ(stageLog, (std::vector<std::string>{"started 0", "finished 0", "changed 0", "started 1",
                                                  "finished 1", "changed 1"}));
    EXPECT_EQ(world.FindFirst<NextStagePopup>(), nullptr);

    // The new stage pays as the first did.
    payouts.clear();
    Drop(1, 0.1f);
    ASSERT_TRUE(StepUntilCollected());
    // Shooters may be firing too now; every ball paid adds as much experience as coins.
    int64_t paidByBalls = 0;
    // Coins that came without experience are skipped, so income from shooters cannot upset the
    // comparison with the experience bar.
    for (const Payout& p : payouts)
        if (p.exp > 0) paidByBalls += static_cast<int64_t>(p.coins);
    EXPECT_GT(paidByBalls, 0);
    EXPECT_EQ(ExpStatic::Temp().CurrentExpRP.Value(), paidByBalls);
}

TEST_F(RoadScenario, ClaimingWithNoAdServiceClosesThePopupWithoutReward) {
    world.StepSeconds(1.2);
    for (int i = 0; i < 12; ++i) Drop(40, -2.0f + 0.35f * static_cast<float>(i));
    NextStagePopup* popup = nullptr;
    // 40 s of frames, as this one loop covers both the falling balls and the arrival of the new
    // board.
    for (int f = 0; f < 2400 && !popup; ++f) {
        world.Step(1.0 / 60);
        popup = world.FindFirst<NextStagePopup>();
    }
    ASSERT_NE(popup, nullptr);
    // With no ad to show, the click still has to release the frozen game and let the stage change
    // finish, but experience stays at 0.
    ASSERT_TRUE(popup->claimRWButton->Click());
    EXPECT_EQ(world.GetTime().Scale(), 1);
    EXPECT_EQ(ExpStatic::Temp().CurrentExpRP.Value(), 0);
    world.StepSeconds(0.5);
    EXPECT_EQ(stageLog.back(), "changed 1");
    EXPECT_EQ(KivCore::KSaver::GetSaveData<ShooterSave>().CompletedStageCount, 1);
}

}  // namespace
