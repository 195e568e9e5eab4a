/*
 * Pins down the random generator with fixed seeds, so each run draws the same values and the
 * statistical checks cannot fail by chance. One test guards the sequence itself, the others the
 * bounds and spread of the helpers built on it.
 */
#include "engine/io/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

using namespace engine;

TEST(IoRandomTest, SameSeedGivesTheSameSequenceEverywhere) {
    Random a(7), b(7), c(8);
    std::vector<std::uint64_t> first;
    for (int i = 0; i < 5; ++i) first.push_back(a.NextBits());
    for (auto v : first) EXPECT_EQ(b.NextBits(), v);
    EXPECT_NE(c.NextBits(), first[0]);
    // Recorded runs replay only while the generator stays the same.
    Random golden(0);
    EXPECT_EQ(golden.NextBits(), 0x99EC5F36CB75F2B4ull);
    // Seeding again restarts the sequence although five values were already drawn.
    a.Seed(7);
    EXPECT_EQ(a.NextBits(), first[0]);
    // Seed() gives back the seed that was set, not a state that moves with each draw.
    EXPECT_EQ(a.Seed(), 7u);
}

TEST(IoRandomTest, RangesStayInsideTheirBoundsAndReachBothEnds) {
    Random r(1);
    std::set<int> ints;
    bool floatLow = false, floatHigh = false;
    for (int i = 0; i < 5000; ++i) {
        int v = r.IntInRange(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        ints.insert(v);
        float f = r.Float01();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
        floatLow |= f < 0.01f;
        floatHigh |= f > 0.99f;
        float g = r.FloatInRange(2.0f, 4.0f);
        ASSERT_GE(g, 2.0f);
        ASSERT_LE(g, 4.0f);
    }
    EXPECT_EQ(ints, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_TRUE(floatLow && floatHigh);
    // An empty or reversed range gives its lower bound.
    EXPECT_EQ(r.IntInRange(5, 5), 5);
    EXPECT_EQ(r.IntInRange(5, 1), 5);
    EXPECT_EQ(r.Index(0), 0u);
    // The width, 4294967295, does not fit in an int.
    int wide = r.IntInRange(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST(IoRandomTest, ChanceAndChoose) {
    Random r(3);
    int hits = 0;
    for (int i = 0; i < 1000; ++i) {
        EXPECT_FALSE(r.Chance(0));
        EXPECT_TRUE(r.Chance(1));
        hits += r.Chance(0.5f);
    }
    // About 500 hits are expected, with a standard deviation near 16.
    EXPECT_GT(hits, 400);
    EXPECT_LT(hits, 600);
    std::array<int, 3> items{10, 20, 30};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(r.Choose(std::span<int>(items)));
    EXPECT_EQ(seen.size(), 3u);
}
