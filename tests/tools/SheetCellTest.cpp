/*
 * Pins down how the text of one cell becomes a typed value: Parse returns nullopt for text it
 * cannot take whole, while ParseOrZero turns that into the type's zero. Spaces around a number or
 * bool are ignored, but a string keeps them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tools/SheetImporter.h"

using namespace KivCore;

namespace {

// The gap before 5 shows that a number in a cell is matched by value, not position.
enum class Fruit { Apple = 0, Pear = 1, Plum = 5 };

}  // namespace

TEST(SheetCellTest, Integers) {
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    };
    // Both ends of the 32-bit range are accepted and 2147483648, one past it, is refused rather
    // than wrapped.
    for (const Case& c :
         {Case{"42", 42}, Case{" -7 ", -7}, Case{"+3", 3}, Case{"2147483647", 2147483647},
          Case{"-2147483648", INT32_MIN}, Case{"2147483648", std::nullopt}, Case{"1.5", std::nullopt},
          Case{"1,000", std::nullopt}, Case{"", std::nullopt}, Case{"-", std::nullopt},
          Case{"12a", std::nullopt}, Case{"99999999999999999999", std::nullopt}})
        EXPECT_EQ(SheetImporter::Parse<int32_t>(c.text), c.value) << c.text;
}

TEST(SheetCellTest, Reals) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // A lone comma is a decimal point, so 1,5 is 1.5; with a dot as well, 1,000.5 is refused.
    for (const Case& c : {Case{"1,5", 1.5f}, Case{"1.5", 1.5f}, Case{" -2.25e1 ", -22.5f}, Case{"+4", 4.0f},
                          Case{"1,000.5", std::nullopt}, Case{"", std::nullopt}, Case{"abc", std::nullopt},
                          Case{"--1", std::nullopt}, Case{"1e999", std::nullopt}, Case{"0x10", std::nullopt}})
        EXPECT_EQ(SheetImporter::Parse<float>(c.text), c.value) << c.text;
    EXPECT_EQ(SheetImporter::Parse<double>("0,1"), 0.1);
}

TEST(SheetCellTest, BoolsEnumsTextsAndOtherTypes) {
    EXPECT_EQ(SheetImporter::Parse<bool>("TRUE"), true);
    EXPECT_EQ(SheetImporter::Parse<bool>(" false "), false);
    EXPECT_EQ(SheetImporter::Parse<bool>("1"), std::nullopt);
    EXPECT_EQ(SheetImporter::Parse<std::string>(" as is "), " as is ");
    EXPECT_EQ(SheetImporter::Parse<Fruit>("pEAR"), Fruit::Pear);
    EXPECT_EQ(SheetImporter::Parse<Fruit>("5"), Fruit::Plum);
    EXPECT_EQ(SheetImporter::Parse<Fruit>("Banana"), std::nullopt);
    EXPECT_EQ(SheetImporter::Parse<Fruit>(""), std::nullopt);
    EXPECT_EQ(SheetCell::ParseOrZero<Fruit>("Banana"), Fruit::Apple);
    EXPECT_EQ(SheetImporter::Parse<std::vector<int>>("1"), std::nullopt);
}
