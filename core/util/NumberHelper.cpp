/*
 * Formats amounts as short suffixed texts and small integers as Roman numerals. Both abbreviating
 * entry points pass their own table and builder to one routine, which picks the scale, cuts the
 * decimals and writes the result. The builders and the fraction scratch text are static and
 * overwritten by later calls, so each caller gets a copy and calls must not overlap between
 * threads.
 */
#include "core/util/NumberHelper.h"

#include <array>

namespace KivCore {

std::string NumberHelper::Str;
std::string DigitConverter::Str;

namespace detail {

// Keys must rise with the thresholds, because the lookup walks the map backwards and relies on
// meeting the largest threshold first.
ConvertTable MakeConvertTable() {
    return {{0, {Decimal::PowerOfTen(3), "K"}},   {1, {Decimal::PowerOfTen(6), "M"}},
            {2, {Decimal::PowerOfTen(9), "B"}},   {3, {Decimal::PowerOfTen(12), "T"}},
            {4, {Decimal::PowerOfTen(15), "Qa"}}, {5, {Decimal::PowerOfTen(18), "Qu"}}};
}

std::pair<Decimal, std::string> ConvertValue(const ConvertTable& table, const Decimal& number) {
    // The first threshold not above the number wins: 1500000 passes over "B" and gives 1.5 with
    // "M". Numbers below 1000, negative ones included, come back undivided with an empty suffix.
    for (auto it = table.rbegin(); it != table.rend(); ++it) {
        const auto& [threshold, suffix] = it->second;
        if (threshold <= number) return {number / threshold, suffix};
    }
    return {number, ""};
}

void AbbreviateInto(std::string& builder, const ConvertTable& table, const Decimal& number,
                    bool singleDigit) {
    builder.clear();
    auto [value, suffix] = ConvertValue(table, number);
    // Tests the amount before scaling, so 1500 reads 1.50K while 1500000 reads 1.5M.
    bool twoDigit = !singleDigit && number < Decimal(10000);

    // A negative amount is written as the sign and the form of its magnitude,
    // so -2.5 reads -2.50 rather than the floor-based -3.50.
    if (value.IsNegative()) {
        builder += '-';
        value = value.Negated();
    }
    Decimal whole = value.Floor();
    Decimal fraction = value - whole;

    // Reused: amounts are formatted many times a second.
    static std::string fractionText;
    fractionText.clear();
    if (fraction > Decimal(0)) {
        fraction.AppendTo(fractionText);
        // Drops the zero before the point, since the whole part is written separately.
        fractionText.erase(0, fractionText.find_first_not_of('0'));
        if (fractionText.size() > 2) {
            // Keeps the point and two digits, cutting without rounding: .999 becomes .99.
            fractionText.resize(3);
            if (!twoDigit) {
                auto stripZeros = [&] { fractionText.erase(fractionText.find_last_not_of('0') + 1); };
                stripZeros();
                // Two digits survived, so one more goes. The second strip is needed because that
                // cut can expose a zero: .05 becomes .0, then a lone point, which is cleared
                // below.
                if (fractionText.size() == 3) {
                    fractionText.resize(2);
                    stripZeros();
                }
            }
            if (fractionText == ".") fractionText.clear();
        }
    }

    whole.AppendTo(builder);
    builder += fractionText;
    // Size 2 means the point and one digit, so .5 becomes .50; whole amounts get no decimals.
    if (twoDigit && fractionText.size() == 2) builder += '0';
    builder += suffix;
}

}  // namespace detail

const ConvertTable& NumberHelper::ConvertTargetDict() {
    static const ConvertTable table = detail::MakeConvertTable();
    return table;
}

std::string NumberHelper::ToAbbreviate(const Decimal& number, bool singleDigit) {
    detail::AbbreviateInto(Str, ConvertTargetDict(), number, singleDigit);
    return Str;
}

std::pair<Decimal, std::string> NumberHelper::GetConvertValue(const Decimal& number) {
    return detail::ConvertValue(ConvertTargetDict(), number);
}

std::string NumberHelper::ToRoman(int number) {
    static constexpr std::array<std::pair<unsigned, const char*>, 13> kSymbols{{{1000, "M"},
                                                                                {900, "CM"},
                                                                                {500, "D"},
                                                                                {400, "CD"},
                                                                                {100, "C"},
                                                                                {90, "XC"},
                                                                                {50, "L"},
                                                                                {40, "XL"},
                                                                                {10, "X"},
                                                                                {9, "IX"},
                                                                                {5, "V"},
                                                                                {4, "IV"},
                                                                                {1, "I"}}};
    Str.clear();
    // A negative number wraps to a huge unsigned value, so the upper bound rejects it too.
    auto remaining = static_cast<unsigned>(number);
    if (remaining == 0 || remaining > 3999) return Str;
    // Greedy subtraction needs the rows in descending order, with pairs such as CM among them:
    // 1994 gives M, CM, XC, IV.
    for (const auto& [amount, symbol] : kSymbols) {
        while (remaining >= amount) {
            Str += symbol;
            remaining -= amount;
        }
    }
    return Str;
}

const ConvertTable& DigitConverter::ConvertTargetDict() {
    static const ConvertTable table = detail::MakeConvertTable();
    return table;
}

std::string DigitConverter::ConvertDigit(const Decimal& number, bool alwaysOneDigit) {
    detail::AbbreviateInto(Str, ConvertTargetDict(), number, alwaysOneDigit);
    return Str;
}

std::pair<Decimal, std::string> DigitConverter::GetConvertValue(const Decimal& number) {
    return detail::ConvertValue(ConvertTargetDict(), number);
}

}  // namespace KivCore
