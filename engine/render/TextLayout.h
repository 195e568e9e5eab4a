#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/render/Rect.h"
#include "engine/render/RichText.h"

namespace engine {

class FontCache;
class Painter;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    float pixelSize = 24;
    Color color = Color::White();
    bool bold = false;
    bool richText = true;
    bool wrap = false;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    float lineSpacing = 1.0f;
};

// A text broken into lines and placed in a box, in pixels.
struct LaidOutText {
    struct Piece {
        Rect box;  // pixels, y up
        std::string text;
        std::string sprite;
        Color color;
        bool bold = false;
        float pixelSize = 0;
    };
    std::vector<Piece> pieces;
    Vec2 size;  // extent of the text itself
};

class TextLayout {
public:
    static LaidOutText Layout(std::string_view text, const TextStyle& style, Rect box,
                              const FontCache& fonts);
    // Size the text would take, unwrapped unless wrapWidth > 0.
    static Vec2 Measure(std::string_view text, const TextStyle& style, const FontCache& fonts,
                        float wrapWidth = 0);
    static void Draw(const LaidOutText& text, Painter& painter, Color tint = Color::White());
};

}  // namespace engine
