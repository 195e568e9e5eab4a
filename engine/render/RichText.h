#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec.h"

namespace engine {

// One piece of a text with a single style: either characters or an inline sprite.
struct TextRun {
    std::string text;    // empty for a sprite
    std::string sprite;  // sprite name, e.g. "star"
    std::optional<Color> color;
    bool bold = false;
    float sizeScale = 1;     // relative to the label's size
    bool lineBreak = false;  // a run that only ends the line
};

// Reads the rich-text tags the game's texts use: <color=#RRGGBB>,
// <color=#RRGGBBAA>, <color=name>, </color>, <b>, </b>, <size=N>, <size=N%>,
// </size>, <sprite name="star"> (quotes optional), <br>. Anything else that
// looks like a tag is kept as text, so a stray '<' never eats a message.
class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view text, float baseSize, bool richText = true);
    // The characters a reader sees, with sprites left out.
    static std::string PlainText(std::string_view text);
    // #RGB, #RRGGBB, #RRGGBBAA or a colour name ("red", "white", "orange", ...).
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine
