/*
 * Drops balls onto pegged boards in a simulated world and checks where they end and what they pay.
 * Play does the long runs: it spreads balls over the top, steps frame by frame, and ties each
 * damage number that appears to the nearest collector. The other ball tests place a few balls by
 * hand and then read the coins, the spawned numbers and the list of active balls. The last test
 * expects bad layouts to be refused with an exception.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

#include "gameplay/plinko/PoleController.h"
#include "services/stock/StockSave.h"
#include "tests/gameplay/BallBoardFixture.h"

using namespace Project;
using boardtest::BoardFixture;
using boardtest::SpawnedNumbers;

namespace {

class BallRoadTest : public BoardFixture {
protected:
    // ruleHeld starts true and stays so when nothing is paid, so it means something only together
    // with paid. pegsFlashed counts distinct pegs, not hits.
    struct Outcome {
        int paid = 0;
        int64_t total = 0;
        size_t pegsFlashed = 0;
        std::set<int> collectorsUsed;
        bool ruleHeld = true;
    };

    // Drops the balls across the top of the board and plays until every one
    // is gone; checks each payout against its collector.
    Outcome Play(const BoardParts& board, const BoardLayout& layout, const std::vector<int>& levels) {
        // Numbers left from an earlier run would be counted as payouts of this one.
        SpawnedNumbers().clear();
        const float half = layout.Width() / 2 - 0.3f;
        for (size_t i = 0; i < levels.size(); ++i) {
            // Spreads the balls evenly from -half to half: with 24 levels, ball 0 starts at -half
            // and ball 23 at half. At least two levels are needed, because the step divides by
            // size - 1.
            float x = -half + 2 * half * static_cast<float>(i) / static_cast<float>(levels.size() - 1);
            BallBase* ball = Drop(levels[i], {x, layout.topY + 1.0f + 0.4f * static_cast<float>(i % 3)});
            ball->DelayHit(0.15f);  // as a shooter launches it
        }
        Outcome out;
        std::set<const PoleController*> flashed;
        size_t seenNumbers = 0;
        // Gives up after 1800 frames, 30 seconds of play, so a stuck ball ends in the failure
        // below and not in an endless loop.
        for (int frame = 0; frame < 60 * 30 && !BallStatic::ActiveBallList.empty(); ++frame) {
            world.Step(1.0 / 60);
            for (PoleController* peg : board.pegs)
                if (peg->IsHit) flashed.insert(peg);
            // seenNumbers carries on across frames, so each number is read once, right after the
            // frame that spawned it, while its x still tells which collector paid.
            for (; seenNumbers < SpawnedNumbers().size(); ++seenNumbers) {
                DamageNumber* number = SpawnedNumbers()[seenNumbers].Get();
                if (!number) continue;
                int index = CollectorAt(board, number->GetTransform().Position().x);
                out.collectorsUsed.insert(index);
                out.paid++;
                out.total += static_cast<int64_t>(number->number);
                // The number does not say which ball it came from, so any level in the list may
                // explain it, but only with the multiplier of this collector.
                bool fits = false;
                for (int level : levels)
                    fits |=
                        BallCollector::Payout(board.collectors[static_cast<size_t>(index)]->TotalMultiplier(),
                                              level, 0) == static_cast<int64_t>(number->number);
                out.ruleHeld &= fits;
            }
        }
        out.pegsFlashed = flashed.size();
        for (BallBase* left : BallStatic::ActiveBallList)
            ADD_FAILURE() << "ball still in play at " << left->GetTransform().Position().x << ", "
                          << left->GetTransform().Position().y;
        return out;
    }

    // Picks the collector nearest in x; on a tie the lower index stays, as the comparison is
    // strict. It returns 0 for an empty list too, so Play needs a board with at least one
    // collector.
    static int CollectorAt(const BoardParts& board, float x) {
        int best = 0;
        for (size_t i = 0; i < board.collectors.size(); ++i)
            if (std::fabs(board.collectors[i]->GetTransform().Position().x - x) <
                std::fabs(board.collectors[static_cast<size_t>(best)]->GetTransform().Position().x - x))
                best = static_cast<int>(i);
        return best;
    }
};

}  // namespace

TEST_F(BallRoadTest, BallsBounceThroughThePegsAndEveryOneIsPaidByItsCollector) {
    BoardLayout layout;
    BoardParts board = MakeBoard(layout);
    ASSERT_EQ(board.collectors.size(), 7u);
    EXPECT_EQ(board.collectors[0]->multiplyText->text, "X5");
    EXPECT_EQ(board.collectors[3]->multiplyText->text, "X1");

    std::vector<int> levels;
    for (int i = 0; i < 24; ++i) levels.push_back(i % 3 == 0 ? 0 : (i % 3 == 1 ? 3 : 7));
    Outcome out = Play(board, layout, levels);

    EXPECT_TRUE(BallStatic::ActiveBallList.empty());
    EXPECT_EQ(out.paid, 24);
    EXPECT_TRUE(out.ruleHeld);
    EXPECT_GT(out.pegsFlashed, 10u);
    EXPECT_GE(out.collectorsUsed.size(), 3u);  // the pegs spread the balls
    EXPECT_EQ(Coins(), static_cast<float>(out.total));
    EXPECT_EQ(Exp(), out.total);
    EXPECT_TRUE(std::filesystem::exists(dataDir.File(std::string(KivExtras::StockSave::SavePath) + ".kiv")));
}

TEST_F(BallRoadTest, CollectorLevelsAndBallValueRaiseThePayouts) {
    ShooterStatic::BonusDict[BonusTypes::CollectorLevel] = 7;  // one more level on every collector
    ShooterStatic::BonusDict[BonusTypes::BallValue] = 50;
    BoardLayout layout;
    BoardParts board = MakeBoard(layout);
    EXPECT_EQ(board.collectors[3]->multiplyText->text, "X2");
    // The start is 0.2 below the top of the collectors, so no fall through the pegs comes first
    // and three frames suffice.
    Drop(1, {0, layout.CollectorTopY() - 0.2f});  // straight into the middle collector
    world.StepFrames(3);
    EXPECT_EQ(Coins(), 6);  // 2 x 2 = 4, plus half
}

// Balls do not touch each other, so one resting on top of a peg would stay
// there for good: dropped dead centre onto pegs of the first rows, every ball
// must still reach a collector.
TEST_F(BallRoadTest, ABallDroppedStraightOntoAPegStillReachesACollector) {
    BoardLayout layout;
    BoardParts board = MakeBoard(layout);
    for (size_t i : {size_t{0}, size_t{3}, board.pegs.size() / 2}) {
        engine::Vec3 peg = board.pegs[i]->GetTransform().Position();
        Drop(1, {peg.x, peg.y + 0.6f});
    }
    world.StepSeconds(10);
    EXPECT_TRUE(BallStatic::ActiveBallList.empty());
    EXPECT_EQ(SpawnedNumbers().size(), 3u);
}

TEST_F(BallRoadTest, StraysOutsideTheWallsEndInTheFailSafeUnpaid) {
    BoardLayout layout;
    MakeBoard(layout);
    Drop(2, {layout.Width() / 2 + 1.0f, layout.topY});
    Drop(2, {-layout.Width() / 2 - 1.5f, layout.topY + 2});
    world.StepSeconds(6);
    EXPECT_TRUE(BallStatic::ActiveBallList.empty());
    // The balls must be gone from the world, not just from the active list.
    EXPECT_TRUE(world.FindAll<BallBase>().empty());
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(SpawnedNumbers().empty());
}

TEST_F(BallRoadTest, LayoutsFromParametersMakeDistinctPlayableBoards) {
    struct Case {
        int rows, columns;
        float spacingX;
        std::vector<int> multipliers;
        size_t pegs;
    };
    // The peg counts fit rows that alternate between columns and columns - 1 pegs: 6 rows of 7
    // give 3 * 7 + 3 * 6 = 39, and 10 rows of 8 give 5 * 8 + 5 * 7 = 75.
    const std::vector<Case> cases = {
        {6, 7, 0.9f, {4, 2, 1, 2, 4}, 39},
        {10, 8, 0.8f, {8, 4, 2, 1, 1, 2, 4, 8}, 75},
        {12, 9, 0.75f, {10, 5, 3, 2, 1, 2, 3, 5, 10}, 102},
    };
    for (const Case& c : cases) {
        BoardLayout layout;
        layout.rows = c.rows;
        layout.columns = c.columns;
        layout.spacingX = c.spacingX;
        layout.collectorMultipliers = c.multipliers;
        BoardParts board = MakeBoard(layout);
        EXPECT_EQ(board.pegs.size(), c.pegs) << c.rows;
        ASSERT_EQ(board.collectors.size(), c.multipliers.size());
        Outcome out = Play(board, layout, std::vector<int>(10, 1));
        EXPECT_EQ(out.paid, 10) << c.rows;
        EXPECT_TRUE(out.ruleHeld) << c.rows;
        // The next case builds in the same world; without this the old pegs and collectors would
        // stay among the new ones.
        world.Destroy(board.plinkoRoot->Parent());
    }
}

TEST_F(BallRoadTest, LayoutsThatCannotWorkAreRefusedWithTheReason) {
    struct Case {
        void (*change)(BoardLayout&);
        const char* message;
    };
    const Case cases[] = {
        {[](BoardLayout& l) { l.rows = 0; }, "board layout: rows must be at least 1, not 0"},
        {[](BoardLayout& l) { l.collectorMultipliers.clear(); },
         "board layout: collectorMultipliers is empty"},
        {[](BoardLayout& l) { l.spacingX = 0.5f; },
         "board layout: spacingX 0.5 leaves no room for a ball between the pegs"},
        {[](BoardLayout& l) { l.collectorMultipliers.assign(30, 1); },
         "board layout: 30 collectors are too narrow for a ball"},
    };
    // Each change starts from a fresh default layout, so one field at a time is wrong and the
    // message can be tied to it.
    for (const Case& c : cases) {
        BoardLayout layout;
        c.change(layout);
        try {
            BuildBoard(world, nullptr, layout);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}
