/*
 * Follows marked-up text from parsing to placement. RichText splits a string into runs that carry
 * colour, weight, size or a sprite name, and TextLayout turns such text into positioned pieces
 * inside a box, measured with a FontCache. Tags that cannot be understood must come through both
 * stages as visible text.
 */
#include <gtest/gtest.h>

#include "engine/render/FontCache.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"
#include "tests/engine/SampleIcons.h"

using namespace engine;

TEST(RenderTextTest, RichTextTagsBecomeStyledRuns) {
    // The 40 is the base pixel size, against which absolute sizes in tags are measured. A sprite
    // forms a run of its own with empty text, so it also splits the text around it.
    auto runs = RichText::Parse("a<color=#FF000080>b</color><b>c</b><sprite name=\"coin\">d", 40);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_FALSE(runs[0].color.has_value());
    EXPECT_EQ(runs[1].text, "b");
    // The last two hex digits are the alpha: 0x80 is 128.
    EXPECT_EQ(*runs[1].color, Color::RGBA8(255, 0, 0, 128));
    EXPECT_EQ(runs[2].text, "c");
    EXPECT_TRUE(runs[2].bold);
    EXPECT_EQ(runs[3].sprite, "coin");
    EXPECT_TRUE(runs[3].text.empty());
    EXPECT_EQ(runs[4].text, "d");
    EXPECT_FALSE(runs[4].bold);
}

TEST(RenderTextTest, ColoursAndSizesParse) {
    struct Case {
        const char* text;
        std::optional<Color> expected;
    };
    // Three digits are the short form of six, and quotes around a name are dropped. A wrong digit
    // count, a non-hex digit or an unknown name gives no value instead of some default colour.
    const Case cases[] = {
        {"#00FF00", Color::RGBA8(0, 255, 0)},
        {"#0000ff40", Color::RGBA8(0, 0, 255, 64)},
        {"#fff", Color::White()},
        {"red", Color::Red()},
        {"\"orange\"", Color::FromHex(0xffa500)},
        {"#12345", std::nullopt},
        {"#GG0000", std::nullopt},
        {"chartreusey", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::ParseColor(c.text), c.expected) << c.text;

    // Size 20 over the base of 40 gives 0.5, while a percentage is a scale already. The second tag
    // is never closed and holds to the end of the text.
    auto sized = RichText::Parse("<size=20>x</size><size=150%>y", 40);
    ASSERT_EQ(sized.size(), 2u);
    EXPECT_FLOAT_EQ(sized[0].sizeScale, 0.5f);
    EXPECT_FLOAT_EQ(sized[1].sizeScale, 1.5f);
}

TEST(RenderTextTest, UnknownOrBrokenTagsStayVisibleAsText) {
    struct Case {
        const char* text;
        const char* plain;
    };
    const Case cases[] = {
        {"<i>x</i>", "<i>x</i>"},
        {"a < b", "a < b"},
        {"1 <2> 3", "1 <2> 3"},
        {"<color=nope>x", "<color=nope>x"},
        {"<color=red>x</color></color>y", "xy"},  // a stray closing tag is harmless
        {"150<sprite name=\"coin\">", "150"},
        {"line<br>two\nthree", "line\ntwo\nthree"},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::PlainText(c.text), c.plain) << c.text;
}

TEST(RenderTextTest, LayoutAlignsWrapsAndPlacesSprites) {
    // Must come before the layout: an unregistered sprite is laid out as the text of its tag, and
    // the piece counts below would not hold.
    enginetest::RegisterSampleCoin();
    FontCache fonts(nullptr);  // measurement only, as headless
    TextStyle style;
    style.pixelSize = 20;
    Rect box{0, 0, 400, 100};
    LaidOutText centred = TextLayout::Layout("150<sprite name=\"coin\">", style, box, fonts);
    ASSERT_EQ(centred.pieces.size(), 2u);
    float width = centred.size.x;
    EXPECT_NEAR(centred.pieces[0].box.x, (400 - width) / 2, 0.01f);
    EXPECT_NEAR(centred.pieces[1].box.x, centred.pieces[0].box.XMax() + 1,
                0.01f);  // the sprite follows the digits
    EXPECT_NEAR(centred.pieces[1].box.width, 18, 0.01f);

    style.hAlign = HAlign::Right;
    style.vAlign = VAlign::Top;
    LaidOutText right = TextLayout::Layout("x", style, box, fonts);
    EXPECT_NEAR(right.pieces[0].box.XMax(), 400, 0.01f);
    // Layout y runs upwards, so text aligned to the top touches YMax, which is 100 here, and a
    // second line has a smaller y than the first.
    EXPECT_NEAR(right.pieces[0].box.YMax(), 100, 0.01f);

    style.wrap = true;
    LaidOutText wrapped = TextLayout::Layout("aaaa bbbb cccc", style, {0, 0, 110, 200}, fonts);
    ASSERT_EQ(wrapped.pieces.size(), 2u);  // "aaaa bbbb" fits in 110, "cccc" wraps
    // The space at the break belongs to neither piece.
    EXPECT_EQ(wrapped.pieces[0].text, "aaaa bbbb");
    EXPECT_EQ(wrapped.pieces[1].text, "cccc");
    EXPECT_LT(wrapped.pieces[1].box.y, wrapped.pieces[0].box.y);

    // An unknown sprite is shown as its tag rather than silently dropped.
    LaidOutText unknown = TextLayout::Layout("<sprite name=\"ruby\">", TextStyle{}, box, fonts);
    ASSERT_EQ(unknown.pieces.size(), 1u);
    EXPECT_EQ(unknown.pieces[0].text, "<sprite name=\"ruby\">");
}
