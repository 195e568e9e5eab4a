/*
 * Checks how amounts are shortened for display, the exact decimal arithmetic beneath that, and
 * Roman numerals. A table of worked examples runs through both NumberHelper and DigitConverter in
 * both digit modes, so the two entry points must agree. Separate tests cover what the table cannot
 * express, such as float input, non-finite values and rounding.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/util/Decimal.h"
#include "core/util/NumberHelper.h"

using KivCore::Decimal;
using KivCore::DigitConverter;
using KivCore::NumberHelper;

namespace {

struct AbbreviateRow {
    // Kept as text and parsed into a Decimal, so no binary float rounding can get into the
    // examples.
    const char* number;
    const char* twoDigit;  // singleDigit = false
    const char* oneDigit;  // singleDigit = true
};

// Digits are cut, never rounded: 999999 gives 999.9K, not 1M. Two-digit mode shows two decimals
// only below 10000; from there on both modes show one, so 1234 gives 1.23K but 12345 gives 12.3K.
// A single decimal of 0 is dropped, as in 10050 to 10K, while two decimals stay, as in 1001 to
// 1.00K. Negative amounts get no suffix, and Qu is the last suffix, so larger values just grow in
// front of it.
const AbbreviateRow kAbbreviateRows[] = {
    {"0", "0", "0"},
    {"0.5", "0.50", "0.5"},
    {"12.5", "12.50", "12.5"},
    {"12.345", "12.34", "12.3"},
    {"12.05", "12.05", "12"},
    {"12.005", "12.00", "12"},
    {"999", "999", "999"},
    {"999.99", "999.99", "999.9"},
    {"1000", "1K", "1K"},
    {"1001", "1.00K", "1K"},
    {"1010", "1.01K", "1K"},
    {"1234", "1.23K", "1.2K"},
    {"1500", "1.50K", "1.5K"},
    {"9999", "9.99K", "9.9K"},
    {"10000", "10K", "10K"},
    {"10050", "10K", "10K"},
    {"10500", "10.5K", "10.5K"},
    {"12345", "12.3K", "12.3K"},
    {"999999", "999.9K", "999.9K"},
    {"1000000", "1M", "1M"},
    {"1234567", "1.2M", "1.2M"},
    {"2.5e12", "2.5T", "2.5T"},
    {"1e15", "1Qa", "1Qa"},
    {"1e18", "1Qu", "1Qu"},
    {"1e21", "1000Qu", "1000Qu"},
    {"1.2345e21", "1234.5Qu", "1234.5Qu"},
    {"-5", "-5", "-5"},
    {"-1500", "-1500", "-1500"},
};

class AbbreviateTable : public ::testing::TestWithParam<AbbreviateRow> {};

}  // namespace

TEST_P(AbbreviateTable, BothModesAndBothEntryPoints) {
    const AbbreviateRow& row = GetParam();
    Decimal number = Decimal::Parse(row.number);
    EXPECT_EQ(NumberHelper::ToAbbreviate(number, false), row.twoDigit);
    EXPECT_EQ(NumberHelper::ToAbbreviate(number, true), row.oneDigit);
    EXPECT_EQ(DigitConverter::ConvertDigit(number, false), row.twoDigit);
    EXPECT_EQ(DigitConverter::ConvertDigit(number, true), row.oneDigit);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, AbbreviateTable, ::testing::ValuesIn(kAbbreviateRows));

TEST(NumberHelperTest, AbbreviationCutsDigitsAndIgnoresStoredTrailingZeros) {
    // 1005 / 1000 = 1.005, and cutting after two places leaves 1.00, where rounding could have
    // given 1.01.
    EXPECT_EQ(NumberHelper::ToAbbreviate(1005, false), "1.00K");
    EXPECT_EQ(NumberHelper::ToAbbreviate(Decimal::Parse("12.50"), false), "12.50");
    EXPECT_EQ(NumberHelper::ToAbbreviate(Decimal::Parse("12.50"), true), "12.5");
    EXPECT_EQ(NumberHelper::ToAbbreviate(Decimal::Parse("999999.999"), true), "999.9K");
}

TEST(NumberHelperTest, FloatAmountsUseTheirShortDecimalForm) {
    // A binary float of 12.345 is 12.3450002...; its digits must not leak in.
    EXPECT_EQ(NumberHelper::ToAbbreviate(12.345f, false), "12.34");
    EXPECT_EQ(NumberHelper::ToAbbreviate(0.1f, false), "0.10");
    EXPECT_EQ(NumberHelper::ToAbbreviate(1500.0f, false), "1.50K");
    EXPECT_EQ(NumberHelper::ToAbbreviate(2.5e12f, true), "2.5T");
    EXPECT_EQ(Decimal(1.1f).ToString(), "1.1");
    EXPECT_EQ(Decimal(0.3).ToString(), "0.3");
}

TEST(NumberHelperTest, NonFiniteAmountsNeverCrash) {
    EXPECT_EQ(NumberHelper::ToAbbreviate(std::numeric_limits<float>::quiet_NaN(), false), "0");
    // Infinity is held at the largest decimal, 79228162514264337593543950335. Divided by 10^18
    // that is 79228162514.26..., cut to one place.
    EXPECT_EQ(NumberHelper::ToAbbreviate(std::numeric_limits<float>::infinity(), true), "79228162514.2Qu");
}

TEST(NumberHelperTest, NegativeFractionsKeepTheirWholePart) {
    EXPECT_EQ(NumberHelper::ToAbbreviate(Decimal::Parse("-2.5"), false), "-2.50");
    // The whole part is 0, which has no sign of its own, so the minus has to be carried
    // separately. The digits are cut towards zero: -0.25 becomes -0.2.
    EXPECT_EQ(NumberHelper::ToAbbreviate(Decimal::Parse("-0.25"), true), "-0.2");
}

TEST(NumberHelperTest, GetConvertValueDividesExactly) {
    auto [value, suffix] = NumberHelper::GetConvertValue(1234567);
    EXPECT_EQ(value.ToString(), "1.234567");
    EXPECT_EQ(suffix, "M");
    // Below 1000 the value comes back undivided with an empty suffix.
    auto [small, none] = NumberHelper::GetConvertValue(Decimal::Parse("999.5"));
    EXPECT_EQ(small.ToString(), "999.5");
    EXPECT_EQ(none, "");
    EXPECT_EQ(NumberHelper::ConvertTargetDict().size(), 6u);
    // Every digit the 96-bit value can hold: the largest decimal over 10^18
    // keeps all 29 of its digits.
    auto [largest, qu] = NumberHelper::GetConvertValue(Decimal::MaxValue());
    EXPECT_EQ(largest.ToString(), "79228162514.264337593543950335");
    EXPECT_EQ(qu, "Qu");
    // A quotient that would need more rounds the last place that fits, half to even.
    EXPECT_EQ((Decimal::MaxValue() / Decimal(3)).ToString(), "26409387504754779197847983445");
    EXPECT_EQ((Decimal(2) / Decimal(3)).ToString(), "0.6666666666666666666666666667");
    EXPECT_EQ((Decimal(1) / Decimal::Parse("0.001")).ToString(), "1000");
}

TEST(NumberHelperTest, ToRoman) {
    // Numerals exist for 1 to 3999, and anything outside gives an empty text. 1994 shows the
    // subtractive pairs: M, CM for 900, XC for 90 and IV for 4.
    const std::pair<int, const char*> rows[] = {
        {1, "I"}, {4, "IV"},  {14, "XIV"}, {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"},
        {0, ""},  {4000, ""}, {-1, ""}};
    for (auto [number, text] : rows) EXPECT_EQ(NumberHelper::ToRoman(number), text) << number;
}

TEST(NumberHelperTest, ReturnedTextsDoNotChangeOnLaterCalls) {
    std::string first = NumberHelper::ToAbbreviate(1500, false);
    NumberHelper::ToAbbreviate(7, false);
    EXPECT_EQ(first, "1.50K");
}
