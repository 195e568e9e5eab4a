/*
 * Turns a string into positioned pieces of text and sprites. Parsed runs become items, the items
 * are measured and packed greedily into lines, and the lines are then aligned in a box whose y
 * axis points up. Measure runs the same layout and keeps just its extent, so measured and drawn
 * sizes follow the same rules. Draw paints a finished layout and computes no positions of its own
 * beyond each text's top left corner.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/FontCache.h"
#include "engine/render/Icons.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

constexpr float kAscent = 0.928f;  // DejaVu, in em
constexpr float kSpriteSide = 0.9f;

// The unit that line breaking works on: a word or run of text, a sprite, or a forced break. Text
// gets its width in a later measuring pass, while a sprite's is set on creation.
struct Item {
    std::string text;
    std::string sprite;
    Color color;
    bool bold = false;
    float size = 0;
    bool lineBreak = false;
    float width = 0;
};

// Sprites are refused because a piece can hold one sprite name at most, so two in a row must stay
// apart.
bool SameStyle(const Item& a, const Item& b) {
    return a.sprite.empty() && b.sprite.empty() && a.bold == b.bold && a.size == b.size && a.color == b.color;
}

// Words keep their trailing spaces, so a wrapped line can break after any of them.
void SplitWords(const std::string& text, std::vector<std::string>& out) {
    // A word is cut at the last space of a group: "a  b " gives "a  " and "b ". Joined again, the
    // parts equal the input, which the merging of neighbours in Layout relies on.
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ' && (i + 1 == text.size() || text[i + 1] != ' ')) {
            out.push_back(text.substr(start, i + 1 - start));
            start = i + 1;
        }
    }
    if (start < text.size()) out.push_back(text.substr(start));
}

std::string TrimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

LaidOutText TextLayout::Layout(std::string_view text, const TextStyle& style, Rect box,
                               const FontCache& fonts) {
    std::vector<Item> items;
    for (const TextRun& run : RichText::Parse(text, style.pixelSize, style.richText)) {
        Item base;
        // A run with its own colour still takes the style's alpha, so coloured words fade together
        // with the rest of the label.
        base.color = run.color ? run.color->WithAlpha(run.color->a * style.color.a) : style.color;
        base.bold = style.bold || run.bold;
        base.size = style.pixelSize * run.sizeScale;
        if (run.lineBreak) {
            base.lineBreak = true;
            items.push_back(base);
        } else if (!run.sprite.empty()) {
            if (Icons::Has(run.sprite)) {
                base.sprite = run.sprite;
                // The advance is one em, 0.9 for the picture and 0.1 for the gaps; placement below
                // puts half of that gap on each side.
                base.width = base.size * (kSpriteSide + 0.1f);
                items.push_back(base);
            } else {
                // An unknown sprite shows up as its literal tag. It is a single item, so wrapping
                // does not split it at the spaces inside.
                base.text = "<sprite name=\"" + run.sprite + "\">";
                items.push_back(base);
            }
        } else if (style.wrap) {
            std::vector<std::string> words;
            SplitWords(run.text, words);
            for (auto& w : words) {
                Item it = base;
                it.text = std::move(w);
                items.push_back(std::move(it));
            }
        } else {
            base.text = run.text;
            items.push_back(base);
        }
    }
    for (Item& it : items)
        if (!it.text.empty()) it.width = fonts.Measure(it.text, it.size, it.bold).x;

    struct Line {
        std::vector<Item> items;
        float width = 0, ascent = 0, height = 0;
    };
    // Starting with one line keeps back() valid and gives an empty text the height of one line.
    std::vector<Line> lines(1);
    for (Item& it : items) {
        Line* line = &lines.back();
        if (it.lineBreak) {
            // A blank line has no items to set its height, so it takes the size in force at the
            // break.
            if (line->height == 0) line->height = it.size * FontCache::kLineHeight;
            if (line->ascent == 0) line->ascent = it.size * kAscent;
            lines.emplace_back();
            continue;
        }
        // Fit is judged without trailing spaces, though they are added to the width. On a line of
        // 80 in a box of 100, a word of 20 plus a space of 5 stays; the line grows to 105 and is
        // trimmed back to 100 later if nothing follows.
        float fitWidth = it.sprite.empty() ? fonts.Measure(TrimRight(it.text), it.size, it.bold).x : it.width;
        // An item wider than the box is not broken up. The check for existing items lets it stay
        // on a fresh line instead of leaving an empty one before it.
        if (style.wrap && box.width > 0 && !line->items.empty() && line->width + fitWidth > box.width) {
            lines.emplace_back();
            line = &lines.back();
        }
        line->width += it.width;
        line->ascent = std::max(line->ascent, it.size * kAscent);
        line->height = std::max(line->height, it.size * FontCache::kLineHeight * style.lineSpacing);
        // Neighbours of one style become one piece: one texture instead of one per word.
        if (!line->items.empty() && SameStyle(line->items.back(), it)) {
            line->items.back().text += it.text;
            line->items.back().width += it.width;
        } else {
            line->items.push_back(std::move(it));
        }
    }

    LaidOutText out;
    float totalHeight = 0;
    for (Line& line : lines) {
        if (!line.items.empty() && line.items.back().sprite.empty()) {
            // Trailing spaces neither count for alignment nor get drawn.
            Item& last = line.items.back();
            std::string trimmed = TrimRight(last.text);
            if (trimmed.size() != last.text.size()) {
                float w = fonts.Measure(trimmed, last.size, last.bold).x;
                // Only the width of the removed spaces comes off the line. An item made of nothing
                // but spaces ends up with empty text and is skipped when pieces are emitted.
                line.width -= last.width - w;
                last.width = w;
                last.text = std::move(trimmed);
            }
        }
        if (line.height == 0) {
            line.height = style.pixelSize * FontCache::kLineHeight * style.lineSpacing;
            line.ascent = style.pixelSize * kAscent;
        }
        totalHeight += line.height;
        out.size.x = std::max(out.size.x, line.width);
    }
    out.size.y = totalHeight;

    float top = box.YMax();
    // Centres the block: in a box from 0 to 100, lines totalling 40 start at 70, leaving 30 above
    // and 30 below.
    if (style.vAlign == VAlign::Middle) top = box.y + (box.height + totalHeight) * 0.5f;
    if (style.vAlign == VAlign::Bottom) top = box.y + totalHeight;
    for (Line& line : lines) {
        float x = box.x;
        // Also works for lines wider than the box, which then stick out equally on both sides; a
        // box of zero width centres the line on box.x.
        if (style.hAlign == HAlign::Center) x = box.x + (box.width - line.width) * 0.5f;
        if (style.hAlign == HAlign::Right) x = box.XMax() - line.width;
        float baseline = top - line.ascent;
        for (Item& it : line.items) {
            LaidOutText::Piece p;
            p.color = it.color;
            p.bold = it.bold;
            p.pixelSize = it.size;
            if (!it.sprite.empty()) {
                float side = it.size * kSpriteSide;
                // The sprite reaches from 0.78 em above the baseline to 0.12 em below it, since
                // its side is 0.9 em.
                float spriteTop = baseline + it.size * 0.78f;
                p.box = {x + it.size * 0.05f, spriteTop - side, side, side};
                p.sprite = it.sprite;
            } else {
                float pieceTop = baseline + it.size * kAscent;
                p.box = {x, pieceTop - it.size * FontCache::kLineHeight, it.width,
                         it.size * FontCache::kLineHeight};
                p.text = it.text;
            }
            x += it.width;
            if (!p.text.empty() || !p.sprite.empty()) out.pieces.push_back(std::move(p));
        }
        top -= line.height;
    }
    return out;
}

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, const FontCache& fonts,
                         float wrapWidth) {
    TextStyle s = style;
    // Without a wrap width the text is measured as unwrapped, even if the style asks for wrapping.
    s.wrap = style.wrap && wrapWidth > 0;
    return Layout(text, s, {0, 0, wrapWidth, 0}, fonts).size;
}

void TextLayout::Draw(const LaidOutText& text, Painter& painter, Color tint) {
    for (const LaidOutText::Piece& p : text.pieces) {
        // A sprite takes the tint and the piece's alpha but not its text colour, so a red label
        // does not redden its icons.
        if (!p.sprite.empty())
            Icons::Draw(p.sprite, painter, p.box, tint * Color(1, 1, 1, p.color.a));
        else
            painter.DrawText(p.text, {p.box.x, p.box.YMax()}, p.pixelSize, p.bold, p.color * tint);
    }
}

}  // namespace engine
