#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Camera;
class FontCache;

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
    // Above 0: placed in the world but drawn after it, among the interface
    // canvases as one of this sort order, so the interface cannot cover it.
    int interfaceOrder = 0;
    // World units; above 0, a text longer than this is drawn smaller to fit.
    float maxWidth = 0;

    void SetText(std::string t) { text = std::move(t); }
    // Picture pixels the text takes as this camera draws it.
    Vec2 DrawnSize(const Camera& camera, const FontCache& fonts) const;
    bool ScreenSpace() const override { return interfaceOrder > 0; }
    int ScreenOrder() const override { return interfaceOrder; }
    void Draw(DrawContext& context) override;

private:
    // The style it is drawn in at the given FacingScale(); pixelSize below 1
    // when too small to draw.
    TextStyle StyleFor(const Camera& camera, const FontCache& fonts, float facing) const;
    float FacingScale() const;
};

}  // namespace engine
