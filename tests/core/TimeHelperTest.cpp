/*
 * Checks how seconds become timer text and how much of a duration is left on the world's scaled
 * clock.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/util/TimeHelper.h"
#include "engine/scene/World.h"

using KivCore::TimeHelper;

TEST(TimeHelperTest, ConvertToTimerTable) {
    // Hours appear from 7200 on, so 7199 still reads as 119 minutes.
    const std::pair<int, const char*> rows[] = {
        {0, "00:00"},        {5, "00:05"},          {60, "01:00"},      {3599, "59:59"},
        {3600, "60:00"},     {7199, "119:59"},      {7200, "02:00:00"}, {35999, "09:59:59"},
        {36000, "10:00:00"}, {360000, "100:00:00"}, {-5, "00:00"},
    };
    for (auto [seconds, text] : rows) EXPECT_EQ(TimeHelper::ConvertToTimer(seconds), text) << seconds;
}

TEST(TimeHelperTest, RemainingDurationCountsScaledSecondsAndStopsAtZero) {
    engine::World world;
    world.StepSeconds(10.5, 0.25);  // scaled clock at 10.5 s, cut to 10
    // 30 - (10 - 4) = 24, while 5 - 6 below would be negative and gives 0. The last case exceeds
    // the int range on the way and must be clamped, not wrap.
    EXPECT_EQ(TimeHelper::GetRemainingDuration(30, 4), 24);
    EXPECT_EQ(TimeHelper::GetRemainingDuration(5, 4), 0);
    EXPECT_EQ(
        TimeHelper::GetRemainingDuration(std::numeric_limits<int>::max(), std::numeric_limits<int>::max()),
        std::numeric_limits<int>::max());
}

TEST(TimeHelperTest, CounterDuration) {
    EXPECT_FLOAT_EQ(KivCore::TimeStatic::CounterDuration, 0.5f);
}
