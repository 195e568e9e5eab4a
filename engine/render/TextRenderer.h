#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace engine {

// Text in the world (damage numbers, labels on the board), centred on the
// object by default. Rich text as in UI labels.
class TextRenderer : public Renderer {
public:
    std::string text;
    float fontSize = 0.4f;  // world units, the height of an em
    bool bold = true;
    bool richText = true;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    Vec2 boxSize{0, 0};                   // world units; 0 = no box, the text is placed about the object
    Color outlineColor = Color::Clear();  // a dark rim for legibility over the board

    void SetText(std::string t) { text = std::move(t); }
    void Draw(DrawContext& context) override;
};

}  // namespace engine
