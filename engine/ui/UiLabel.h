#pragma once

#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

// Text in a UI rectangle, with the rich-text tags of RichText and inline
// sprites. Labels are not hit by the pointer unless raycastTarget is set.
class UiLabel : public UiGraphic {
public:
    UiLabel();

    float fontSize = 48;  // canvas units
    bool bold = false;
    bool richText = true;
    bool wrap = false;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    // Shrinks the text (down to minFontSize) until it fits the rectangle.
    bool autoSize = false;
    float minFontSize = 18;
    Color outlineColor = Color::Clear();

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    // The font size used after auto-sizing, for the label's current rectangle.
    float EffectiveFontSize() const;
    // Size of the text at fontSize, canvas units.
    Vec2 PreferredSize() const;
    // Size of the text at the effective font size: what it takes on screen.
    Vec2 ShownSize() const;

    void DrawUi(const UiDrawInfo& info) override;

private:
    TextStyle StyleAt(float pixelSize) const;
    Vec2 MeasureAt(float size) const;
    std::string text_;
};

}  // namespace engine
