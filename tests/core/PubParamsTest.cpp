#include <gtest/gtest.h>

#include <string>

#include "core/ports/PubParams.h"
#include "tests/support/LogRecorder.h"

using KivCore::PubParams;

TEST(PubParamsTest, ChainedSettersFillOneBag) {
    PubParams bag =
        PubParams::New().Set("level", 3).Set("claim_amount", 2.5).Set("source", "merge").CustomString("x");
    EXPECT_EQ(bag.GetIntVals().at("level"), 3);
    EXPECT_DOUBLE_EQ(bag.GetDoubleVals().at("claim_amount"), 2.5);
    EXPECT_EQ(bag.GetStringVals().at("source"), "merge");
    EXPECT_EQ(bag.GetCustomData(), "x");
    EXPECT_FALSE(PubParams::New().GetCustomData().has_value());

    bag.Set("level", 4);
    EXPECT_EQ(bag.GetIntVals().at("level"), 4);
    EXPECT_EQ(bag.GetIntVals().size(), 1u);
}

TEST(PubParamsTest, FifthValueOfAKindIsRefusedAndLogged) {
    testsupport::LogRecorder log;
    PubParams bag;
    for (int i = 0; i < 4; ++i) bag.Set("s" + std::to_string(i), std::string("v"));
    EXPECT_TRUE(log.Lines().empty());

    // Refused even when the key is already there.
    bag.Set("s0", std::string("changed")).Set("s4", std::string("v"));
    EXPECT_EQ(bag.GetStringVals().size(), 4u);
    EXPECT_EQ(bag.GetStringVals().at("s0"), "v");
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, "You cannot set more than 4 string values for event parameters.");

    // The other kinds keep their own room of four.
    log.Clear();
    for (int i = 0; i < 5; ++i) bag.Set("i" + std::to_string(i), i).Set("d" + std::to_string(i), i * 0.5);
    EXPECT_EQ(bag.GetIntVals().size(), 4u);
    EXPECT_EQ(bag.GetDoubleVals().size(), 4u);
    EXPECT_FALSE(bag.GetIntVals().contains("i4"));
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "You cannot set more than 4 int values for event parameters.");
    EXPECT_EQ(log.Lines()[1].text, "You cannot set more than 4 double values for event parameters.");
}
