/*
 * Checks the text helpers, mostly with tables of input and expected output: blank tests and
 * trimming, number extraction, slugs in both directions, a fixed hash and enum lookup by name. The
 * sprite checks build tags from names and look sprites up in a catalog. The helpers are static
 * calls, so the tests need no setup and no order.
 */
#include <gtest/gtest.h>

#include "core/util/Errors.h"
#include "core/util/SpriteCatalog.h"
#include "core/util/SpriteHelper.h"
#include "core/util/StringHelper.h"

using KivCore::SpriteHelper;
using KivCore::StringHelper;

namespace {
// The order matters below: Coin, at zero, is what a failed lookup gives, and Gem comes before
// Emerald when a text holds both.
enum class StockTypes { Coin = 0, Gem = 1, Emerald = 2 };
}

TEST(StringHelperTest, IsNullAndCompactText) {
    EXPECT_TRUE(StringHelper::IsNull(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(StringHelper::IsNull(""));
    EXPECT_TRUE(StringHelper::IsNull(" \t\r\n"));
    EXPECT_FALSE(StringHelper::IsNull(" a "));
    EXPECT_EQ(StringHelper::CompactText("  a b \n"), "a b");
    // Beyond ASCII: no-break spaces, the ideographic space and the other
    // separators are blank; a zero-width space and letters are not.
    EXPECT_TRUE(StringHelper::IsNull("\u00A0"));
    EXPECT_TRUE(StringHelper::IsNull("\u3000 \u2003\u0085\u202F\u205F\u1680\u2028"));
    EXPECT_FALSE(StringHelper::IsNull("\u200B"));
    EXPECT_FALSE(StringHelper::IsNull("\u00E9"));
    // Trimming works on the ends alone; the no-break space between the letters stays.
    EXPECT_EQ(StringHelper::CompactText("\u00A0a\u00A0b\u202F"), "a\u00A0b");
    EXPECT_EQ(StringHelper::Slugify("My\u00A0Item"), "MY_ITEM");
}

TEST(StringHelperTest, ExtractNumber) {
    // -2 stands for blank text and -1 for text without a usable number. A run of digits too large
    // for an int is skipped and the search goes on, so the seventh row gives 42, while
    // "2147483648", one past the maximum, has nothing after it and gives -1. The minus sign is not
    // read.
    const std::pair<const char*, int> rows[] = {
        {"Level12", 12},
        {"a7b8", 7},
        {"abc", -1},
        {"   ", -2},
        {"", -2},
        {"x-5", 5},
        {"99999999999 then 42", 42},
        {"2147483647", 2147483647},
        {"2147483648", -1},
        {"007", 7},
    };
    for (auto [text, number] : rows) EXPECT_EQ(StringHelper::ExtractNumber(text), number) << text;
}

TEST(StringHelperTest, SlugifyFollowsTheCamelCasePattern) {
    // Digits and non-ASCII letters drop out, as in "Item2Name" and "ümlautWord". Outer blanks
    // leave no underscore, but in "My Item 2" the space before the dropped digit does, hence the
    // trailing one.
    const std::pair<const char*, const char*> rows[] = {
        {"HelloWorld", "HELLO_WORLD"},
        {"ABC", "A_B_C"},
        // The \G alternative only continues right after a match, so capitals pair up.
        {"ABCD", "A_BC_D"},
        {"My Item 2", "MY_ITEM_"},
        {"  spaced   out  ", "SPACED_OUT"},
        {"already_snake", "ALREADY_SNAKE"},
        {"Item2Name", "ITEM_NAME"},
        {"aB", "A_B"},
        {"ümlautWord", "MLAUT_WORD"},
    };
    for (auto [text, slug] : rows) EXPECT_EQ(StringHelper::Slugify(text), slug) << text;
}

TEST(StringHelperTest, UnSlugify) {
    // An underscore goes away when a letter or digit follows it, so a trailing one stays and
    // "a__b" keeps one of its two. Input case is not preserved: both spellings of hello world give
    // the same result.
    const std::pair<const char*, const char*> rows[] = {
        {"HELLO_WORLD", "HelloWorld"}, {"hello_world", "HelloWorld"},
        {" my_item_2 ", "MyItem2"},    {"a__b", "A_B"},
        {"trailing_", "Trailing_"},    {"", ""},
    };
    for (auto [text, camel] : rows) EXPECT_EQ(StringHelper::UnSlugify(text), camel) << text;
}

TEST(StringHelperTest, DeterministicHashCode) {
    EXPECT_EQ(StringHelper::GetDeterministicHashCode(""), 757602046);
    EXPECT_EQ(StringHelper::GetDeterministicHashCode("abc"), -320589142);
    // One character: h2 keeps its start value.
    const uint32_t start = 352654597u;
    EXPECT_EQ(StringHelper::GetDeterministicHashCode("a"),
              static_cast<int32_t>(((start * 33u) ^ 'a') + start * 1566083941u));
    // Text is hashed as UTF-16 code units, whatever its encoding here.
    EXPECT_EQ(StringHelper::GetDeterministicHashCode("h\xC3\xA9\xF0\x9F\x98\x80"),
              StringHelper::GetDeterministicHashCode(u"h\u00E9\U0001F600"));
}

TEST(StringHelperTest, ExtractEnumTakesTheFirstNameThatOccurs) {
    EXPECT_EQ(StringHelper::ExtractEnum<StockTypes>("reward_Gem_x3"), StockTypes::Gem);
    // Enumeration order decides, not position in the text: Emerald stands first here, but Gem is
    // tried earlier.
    EXPECT_EQ(StringHelper::ExtractEnum<StockTypes>("EmeraldGem"), StockTypes::Gem);
    // Matching is case-sensitive, and a miss gives Coin, which the caller can't tell from a real
    // match.
    EXPECT_EQ(StringHelper::ExtractEnum<StockTypes>("gem"), StockTypes::Coin);
}

TEST(StringHelperTest, SpriteTags) {
    EXPECT_EQ(SpriteHelper::GetSpriteText("coin"), "<sprite name=\"coin\">");
    EXPECT_EQ(StringHelper::ReplaceTextSprite("7", "_"), "<sprite name=\"_7_\">");
    EXPECT_EQ(StringHelper::ReplaceTextSprite('x', "ab"), "<sprite name=\"abxab\">");
    EXPECT_EQ(SpriteHelper::GetStockSpriteName(StockTypes::Coin), "coin");
    EXPECT_EQ(SpriteHelper::GetStockSpriteName(StockTypes::Gem), "gem");
    EXPECT_EQ(SpriteHelper::GetStockSpriteText(StockTypes::Emerald), "<sprite name=\"emerald\">");
}

TEST(StringHelperTest, UnknownStockSpriteIsOutOfRange) {
    try {
        // One past Emerald. The error is caught by hand because its parameter name and value are
        // checked too.
        SpriteHelper::GetStockSpriteText(static_cast<StockTypes>(3));
        FAIL() << "expected an out-of-range error";
    } catch (const KivCore::ArgumentOutOfRangeError& e) {
        EXPECT_EQ(e.ParamName(), "stockType");
        EXPECT_EQ(e.ActualValue(), "3");
    }
}

TEST(StringHelperTest, SpriteCatalogFindsSpritesByExactName) {
    KivCore::SpriteCatalog catalog;
    catalog.spriteList = {"coin", "gem", "coin"};
    ASSERT_NE(catalog.GetSprite("coin"), nullptr);
    // Compares addresses: the first of the two "coin" entries is returned, as a pointer into the
    // catalog's own list, so changing that list can leave it dangling.
    EXPECT_EQ(catalog.GetSprite("coin"), &catalog.SpriteList()[0]);
    EXPECT_EQ(catalog.GetSprite("Coin"), nullptr);
    EXPECT_EQ(catalog.GetSprite("emerald"), nullptr);
    EXPECT_EQ(SpriteHelper::GetRandomSprite(), nullptr);
    KivCore::SpriteCatalog back;
    ASSERT_TRUE(engine::FromJsonText(R"({"spriteList":["gem"],"path":"Sprites/"})", back));
    EXPECT_EQ(back.SpriteList(), std::vector<std::string>{"gem"});
    EXPECT_EQ(back.path, "Sprites/");
}
