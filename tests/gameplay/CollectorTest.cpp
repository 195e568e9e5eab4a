/*
 * Checks how collectors turn balls into coins and experience, and how a shared pool of upgrade
 * levels is spread over them. The controller divides one static total among its collectors, and
 * that total starts from the CollectorLevel bonus at each Build, so tests set the bonus before
 * making collectors. Most hits are made by calling OnBallHit directly, which leaves physics out;
 * the last test lets a ball fall instead. Hits also start a flash, a bounce and a floating number,
 * which need world steps to run out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <vector>

#include "core/util/SpriteHelper.h"
#include "engine/tween/TweenSystem.h"
#include "gameplay/exp/ExpREvents.h"
#include "gameplay/stage/StageREvents.h"
#include "services/stock/StockSave.h"
#include "tests/gameplay/BallBoardFixture.h"

using namespace Project;
using boardtest::BoardFixture;
using boardtest::SpawnedNumbers;

namespace {

class CollectorTest : public BoardFixture {
protected:
    // Collectors under one controller, built the way a stage builds them.
    std::vector<BallCollector*> MakeCollectors(int count, int multiplier = 1) {
        // Collectors stand two units apart from left to right, and the returned list keeps that
        // order, so its index is also the order in which levels are handed out.
        engine::SceneObject* root = world.CreateObject("Collectors");
        controller = root->AddComponent<BallCollectorController>();
        std::vector<BallCollector*> out;
        for (int i = 0; i < count; ++i) {
            engine::SceneObject* o = BoardPieces::MakeCollector(world, root, multiplier);
            o->GetTransform().SetPosition({static_cast<float>(i) * 2, 0, 0});
            out.push_back(o->GetComponent<BallCollector>());
        }
        // The old announcements are dropped and the listener is in place before Build, because
        // Build itself announces a collector. The listener ends with the root, so it does not
        // outlive its collectors.
        announced.clear();
        KivCore::RBuss::OnEvent<BallCollectorController::CollectorSrtREvent>()
            .TakeUntilDestroy(*root)
            .Subscribe([this](const BallCollectorController::CollectorSrtREvent& e) {
                announced.push_back(e.Collector.Get());
            });
        controller->Build();
        return out;
    }
    // For colours read after a flash has run, where the last blend may miss the exact value by a
    // rounding error.
    static void ExpectColor(engine::Color actual, engine::Color expected) {
        EXPECT_NEAR(actual.r, expected.r, 1e-4f);
        EXPECT_NEAR(actual.g, expected.g, 1e-4f);
        EXPECT_NEAR(actual.b, expected.b, 1e-4f);
        EXPECT_NEAR(actual.a, expected.a, 1e-4f);
    }
    static std::vector<int> Upgrades(const std::vector<BallCollector*>& collectors) {
        std::vector<int> out;
        for (BallCollector* c : collectors) out.push_back(c->UpgradedMultiplier);
        return out;
    }

    BallCollectorController* controller = nullptr;
    std::vector<BallCollector*> announced;
};

}  // namespace

TEST_F(CollectorTest, PayoutIsMultiplierTimesBallValueRaisedByTheBonus) {
    struct Case {
        int total;
        int64_t level;
        int bonus;
        int64_t expected;
    };
    // A ball of level n is worth n + 1, so total 2 at level 1 pays 4, and a 25% bonus adds 1. The
    // bonus part is rounded on its own, halves going to the even number: 3 + 1.5 gives 5, and 5 +
    // 2.5 gives 7. The largest int has no exact single-precision form and becomes 2147483648, one
    // more than itself, while 2^20 times 2^20 is a power of two and stays exact.
    const Case cases[] = {
        {2, 1, 0, 4},
        {2, 1, 25, 5},
        {3, 0, 50, 5},  // 1.5 rounds to 2
        {5, 0, 50, 7},  // 2.5 rounds to 2
        {1, 9, 0, 10},
        {0, 4, 200, 0},
        {-3, 1, 0, 0},    // a negative total never takes coins away
        {4, 0, -300, 0},  // nor does a negative bonus
        // Past 32 bits the product stays exact where single precision is.
        {std::numeric_limits<int>::max(), 0, 0, 2147483648},
        {1 << 20, (1 << 20) - 1, 0, int64_t{1} << 40},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BallCollector::Payout(c.total, c.level, c.bonus), c.expected)
            << c.total << " x " << c.level << " +" << c.bonus << "%";
}

TEST_F(CollectorTest, LevelsSpreadFromTheLeftAndTheFirstNotAheadIsAnnounced) {
    struct Case {
        int collectors;
        int total;
        std::vector<int> upgrades;
        int announcedIndex;  // -1: nothing announced
    };
    // Seven levels over five collectors give one each, and the two left over go to the first two;
    // index 2 is then the first without an extra one. When the total divides evenly, the first
    // collector is announced. Division cuts towards zero, so -3 gives nobody a level and leaves a
    // negative remainder that matches no collector, while -5 takes one from each.
    const Case cases[] = {
        {5, 7, {2, 2, 1, 1, 1}, 2},   {5, 10, {2, 2, 2, 2, 2}, 0},      {5, 0, {0, 0, 0, 0, 0}, 0},
        {5, -3, {0, 0, 0, 0, 0}, -1}, {5, -5, {-1, -1, -1, -1, -1}, 0},
    };
    for (const Case& c : cases) {
        ShooterStatic::BonusDict[BonusTypes::CollectorLevel] = c.total;
        std::vector<BallCollector*> collectors = MakeCollectors(c.collectors);
        EXPECT_EQ(Upgrades(collectors), c.upgrades) << c.total;
        if (c.announcedIndex < 0) {
            EXPECT_TRUE(announced.empty()) << c.total;
        } else {
            ASSERT_EQ(announced.size(), 1u) << c.total;
            EXPECT_EQ(announced[0], collectors[static_cast<size_t>(c.announcedIndex)]) << c.total;
            EXPECT_EQ(controller->collectorTransform.Get(), &announced[0]->Owner());
        }
        // The root must really be gone before the next case. Its listener would otherwise still
        // record, and the next build would be counted twice.
        world.Destroy(&controller->Owner());
        world.FlushDestroyed();
    }
}

TEST_F(CollectorTest, UpgradeAllAddsToEveryCollectorAndBuildStartsFromTheBonus) {
    ShooterStatic::BonusDict[BonusTypes::CollectorLevel] = 2;
    std::vector<BallCollector*> collectors = MakeCollectors(4, 3);
    EXPECT_EQ(Upgrades(collectors), (std::vector<int>{1, 1, 0, 0}));
    // Three levels for each of four collectors turn the total of 2 into 14, which spreads as 4, 4,
    // 3, 3. The first label then reads X7, its own multiplier of 3 plus 4.
    BallCollectorController::UpgradeAll(3);
    EXPECT_EQ(BallCollectorController::TotalCollectorUpgrades, 14);
    EXPECT_EQ(Upgrades(collectors), (std::vector<int>{4, 4, 3, 3}));
    EXPECT_EQ(collectors[0]->multiplyText->text, "X7");
    BallCollectorController::UpgradeAll(-3);
    EXPECT_EQ(Upgrades(collectors), (std::vector<int>{1, 1, 0, 0}));
    // Levels added by hand do not survive a Build, which goes back to the 2 in the bonus.
    BallCollectorController::Upgrade(5);
    controller->Build();
    EXPECT_EQ(BallCollectorController::TotalCollectorUpgrades, 2);
    EXPECT_EQ(Upgrades(collectors), (std::vector<int>{1, 1, 0, 0}));

    // A finished stage change spreads the total again.
    BallCollectorController::TotalCollectorUpgrades = 4;
    KivCore::RBuss::Publish(StageREvents::StageChangeProcessFinishedREvent(nullptr));
    EXPECT_EQ(Upgrades(collectors), (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(CollectorTest, TintFollowsTheTotalModuloTheListEvenBelowZero) {
    std::vector<BallCollector*> collectors = MakeCollectors(1, 1);
    BallCollector& c = *collectors[0];
    c.colorList = {engine::Color::Red(), engine::Color::Green(), engine::Color::Blue()};
    struct Case {
        int upgrade;
        engine::Color tint;
    };
    // The index is the total multiplier, here 1 plus the upgrade, modulo the three colours.
    // Upgrade -2 gives a total of -1, which wraps to index 2, and -6 gives -5, which wraps to 1.
    // The plain remainder operator would yield negative indexes there.
    const Case cases[] = {{0, engine::Color::Green()},
                          {1, engine::Color::Blue()},
                          {2, engine::Color::Red()},
                          {-2, engine::Color::Blue()},
                          {-6, engine::Color::Green()}};
    for (const Case& k : cases) {
        c.SetMultiplier(k.upgrade);
        EXPECT_EQ(c.NormalColor, k.tint) << k.upgrade;
    }
    c.colorList.clear();
    c.SetMultiplier(3);  // no list: the tint stays as it was
    EXPECT_EQ(c.NormalColor, engine::Color::Green());
}

TEST_F(CollectorTest, BallInACollectorPaysCoinsAndExperienceShowsTheAmountAndIsGone) {
    std::vector<BallCollector*> collectors = MakeCollectors(1, 2);
    BallCollector& c = *collectors[0];
    // Multiplier 2 times a level 1 ball worth 2 makes 4, and 25% more makes the 5 expected as
    // coins, experience and number.
    ShooterStatic::BonusDict[BonusTypes::BallValue] = 25;
    BallBase* ball = Drop(1, {0, -0.3f});
    // The ball goes back to its pool and is not destroyed, so this reference still resolves at the
    // end of the test.
    engine::Ref<BallBase> ref(ball);
    c.OnBallHit(*ball);

    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(Exp(), 5);
    EXPECT_TRUE(BallStatic::ActiveBallList.empty());
    EXPECT_FALSE(ball->Owner().ActiveInHierarchy());  // back in its pool
    ASSERT_EQ(SpawnedNumbers().size(), 1u);
    world.Step(1.0 / 60);
    ASSERT_TRUE(SpawnedNumbers()[0]);
    EXPECT_EQ(SpawnedNumbers()[0]->number, 5);
    EXPECT_EQ(SpawnedNumbers()[0]->DisplayText(), "+5" + KivCore::SpriteHelper::GetSpriteText("coin"));
    // From its first frame to its last the number stays clear of the cup's label.
    engine::TextRenderer* label = c.multiplyText.Get();
    ASSERT_NE(label, nullptr);
    float labelTop = label->GetTransform().Position().y + label->fontSize * 0.5f;
    // Runs for at most two seconds and stops early once the number is gone. Half the font size
    // stands for half the text's height on both sides of the comparison.
    for (int f = 0; f < 120 && SpawnedNumbers()[0] && SpawnedNumbers()[0]->Owner().ActiveInHierarchy(); ++f) {
        DamageNumber* n = SpawnedNumbers()[0].Get();
        float bottom = n->GetTransform().Position().y - n->text->fontSize * 0.5f;
        EXPECT_GT(bottom, labelTop) << "frame " << f;
        world.Step(1.0 / 60);
    }
    EXPECT_FALSE(ref->Owner().ActiveInHierarchy());
    // The coin record is written with every payout.
    EXPECT_TRUE(std::filesystem::exists(dataDir.File(std::string(KivExtras::StockSave::SavePath) + ".kiv")));
}

TEST_F(CollectorTest, TwoBallsInQuickSuccessionArePaidWithOneFlashAndOneBounce) {
    std::vector<BallCollector*> collectors = MakeCollectors(1, 3);
    BallCollector& c = *collectors[0];
    auto& tweens = world.Get<engine::TweenSystem>();
    c.OnBallHit(*Drop(0, {0, -0.3f}));
    EXPECT_TRUE(c._isHit);
    engine::TweenHandle firstPunch = c._punch;
    int running = tweens.ActiveTweens();
    world.StepSeconds(0.05);
    c.OnBallHit(*Drop(2, {0, -0.3f}));
    // The same handle after the second hit means that no new bounce was started over the running
    // one, which could have left the cup at a wrong scale. Payment is not held back: 3 for the
    // level 0 ball and 9 for the level 2 ball.
    EXPECT_EQ(c._punch, firstPunch);
    EXPECT_LE(tweens.ActiveTweens(), running);
    EXPECT_EQ(Coins(), 3 + 9);
    world.StepSeconds(0.1);
    EXPECT_FALSE(c._isHit);
    world.StepSeconds(0.5);
    EXPECT_EQ(c.punchRoot->GetTransform().LocalScale(), engine::Vec3::One());
    ExpectColor(c.rend->GetColor(), c.NormalColor);
}

TEST_F(CollectorTest, UpgradeWhileIdleShowsTheNewTintOnlyAfterTheNextHit) {
    std::vector<BallCollector*> collectors = MakeCollectors(1, 1);
    BallCollector& c = *collectors[0];
    const engine::Color before = c.rend->GetColor();
    BallCollectorController::Upgrade(3);
    // Makes sure that the list gives different tints for totals 1 and 4; with equal ones the
    // checks below would pass without proving anything.
    EXPECT_NE(c.NormalColor, before);
    world.StepSeconds(0.5);
    EXPECT_EQ(c.rend->GetColor(), before);
    c.OnBallHit(*Drop(0, {0, -0.3f}));
    world.StepSeconds(0.6);
    ExpectColor(c.rend->GetColor(), c.NormalColor);
}

TEST_F(CollectorTest, PayoutThatEndsTheStageStillFlashesAndDisposesSafely) {
    std::vector<BallCollector*> collectors = MakeCollectors(1, 1);
    // A second ball far from the collector, so the disposal has more to clear than the one being
    // paid.
    Drop(0, {5, 5});
    BallBase* paid = Drop(0, {0, -0.3f});
    // What the stage completion does when the bar fills: dispose every ball.
    KivCore::RBuss::OnEvent<ExpREvents::ExpChangedREvent>().Subscribe(
        [](const ExpREvents::ExpChangedREvent&) {
            // Walks a copy, since disposing a ball may change the active list during the loop. All
            // this runs inside OnBallHit, which must still finish its flash afterwards.
            std::vector<BallBase*> copy = BallStatic::ActiveBallList;
            for (BallBase* b : copy) b->Dispose();
            BallStatic::ActiveBallList.clear();
        });
    collectors[0]->OnBallHit(*paid);
    EXPECT_TRUE(BallStatic::ActiveBallList.empty());
    EXPECT_TRUE(collectors[0]->_isHit);
    EXPECT_EQ(Coins(), 1);
    world.StepSeconds(0.5);
    EXPECT_TRUE(world.FindAll<BallBase>().empty());
}

TEST_F(CollectorTest, BallsInTheirHitDelayPassThroughTheTrigger) {
    std::vector<BallCollector*> collectors = MakeCollectors(1, 1);
    collectors[0]->GetTransform().SetPosition({0, 0, 0});
    BallBase* fresh = Drop(0, {0, 0.3f});
    // The delay of 1 second outlasts the 0.6 seconds stepped, so the ball is still in it while
    // crossing the cup. It must end up below the trigger, neither paid nor stopped.
    fresh->DelayHit(1);
    world.StepSeconds(0.6);
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(fresh->Owner().IsDestroying());
    EXPECT_LT(fresh->GetTransform().Position().y, -0.7f);
}
