#pragma once

#include <map>
#include <string>
#include <utility>

#include "core/util/Decimal.h"

namespace KivCore {

// Index-ordered (threshold, suffix) rows, from "K" up to "Qu".
using ConvertTable = std::map<int, std::pair<Decimal, std::string>>;

namespace detail {
ConvertTable MakeConvertTable();
std::pair<Decimal, std::string> ConvertValue(const ConvertTable& table, const Decimal& number);
// Writes the abbreviated form of `number` into `builder` (cleared first).
void AbbreviateInto(std::string& builder, const ConvertTable& table, const Decimal& number, bool singleDigit);
}  // namespace detail

// Display texts for amounts: every counter, price and experience text goes
// through ToAbbreviate, so digits are cut (never rounded up into the next
// suffix) and two-decimal amounts always show both places.
class NumberHelper {
public:
    static std::string Str;
    static const ConvertTable& ConvertTargetDict();

    static std::string ToAbbreviate(const Decimal& number, bool singleDigit);
    static std::pair<Decimal, std::string> GetConvertValue(const Decimal& number);
    // Empty outside 1 to 3999.
    static std::string ToRoman(int number);
};

// A second entry point with its own table and builder; same results as
// NumberHelper::ToAbbreviate.
class DigitConverter {
public:
    static std::string Str;
    static const ConvertTable& ConvertTargetDict();

    static std::string ConvertDigit(const Decimal& number, bool alwaysOneDigit);
    static std::pair<Decimal, std::string> GetConvertValue(const Decimal& number);
};

}  // namespace KivCore
