/*
 * Measures and draws a string, shrinking it to its box when auto-sizing is on. Size queries work
 * in canvas units from the UiRect, while DrawUi repeats the fit in picture pixels from the
 * rectangle it is given. Both go through StyleAt and FitSize, so they follow the same rules.
 */
#include "engine/ui/UiLabel.h"

#include "engine/render/Display.h"
#include "engine/render/FontCache.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

// Largest size in [minSize, maxSize] at which the text fits the box.
float FitSize(std::string_view text, TextStyle style, Vec2 box, float minSize, float maxSize,
              const FontCache& fonts) {
    // Works on FitSize's own copy of the style. Half a unit of slack is allowed in each direction.
    auto fits = [&](float size) {
        style.pixelSize = size;
        Vec2 s = TextLayout::Measure(text, style, fonts, style.wrap ? box.x : 0);
        return s.x <= box.x + 0.5f && s.y <= box.y + 0.5f;
    };
    if (maxSize <= minSize || fits(maxSize)) return maxSize;
    float lo = minSize, hi = maxSize;
    // Twelve halvings narrow a range of 18 to 48 to under 0.01. lo is the largest size found to
    // fit, or minSize, which is returned untested even if the text overflows there.
    for (int i = 0; i < 12; ++i) {
        float mid = (lo + hi) * 0.5f;
        (fits(mid) ? lo : hi) = mid;
    }
    return lo;
}

}  // namespace

UiLabel::UiLabel() {
    // Overrides the base default of true, so a label on a button does not take the hit.
    raycastTarget = false;
}

TextStyle UiLabel::StyleAt(float pixelSize) const {
    TextStyle s;
    s.pixelSize = pixelSize;
    s.color = color_;
    s.bold = bold;
    s.richText = richText;
    s.wrap = wrap;
    s.hAlign = hAlign;
    s.vAlign = vAlign;
    return s;
}

float UiLabel::EffectiveFontSize() const {
    if (!autoSize) return fontSize;
    const UiRect* r = GetComponent<UiRect>();
    if (!r) return fontSize;
    Vec2 box = r->Size();
    return FitSize(text_, StyleAt(fontSize), box, minFontSize, fontSize, GetWorld().Get<Display>().Fonts());
}

Vec2 UiLabel::PreferredSize() const {
    return MeasureAt(fontSize);
}

Vec2 UiLabel::ShownSize() const {
    return MeasureAt(EffectiveFontSize());
}

Vec2 UiLabel::MeasureAt(float size) const {
    const UiRect* r = GetComponent<UiRect>();
    // The width is 0 when the label does not wrap or has no rectangle to wrap in.
    float wrapWidth = wrap && r ? r->Size().x : 0;
    return TextLayout::Measure(text_, StyleAt(size), GetWorld().Get<Display>().Fonts(), wrapWidth);
}

void UiLabel::DrawUi(const UiDrawInfo& info) {
    if (text_.empty() || info.pixelsPerUnit <= 0) return;
    const FontCache& fonts = info.painter.Fonts();
    // Size, minimum and box are all in pixels here: font size 48 at 0.5 pixels per unit starts
    // from 24, and a minimum of 18 becomes 9.
    float px = fontSize * info.pixelsPerUnit;
    if (autoSize)
        px = FitSize(text_, StyleAt(px), info.screenRect.Size(), minFontSize * info.pixelsPerUnit, px, fonts);
    LaidOutText laid = TextLayout::Layout(text_, StyleAt(px), info.screenRect, fonts);
    // The outline is four shifted copies of the text, drawn first so the text covers their middle.
    // The shift is 5% of the size but at least one pixel: 1.2 at 24, 1 at 10. Inline sprites get
    // none.
    if (outlineColor.a > 0) {
        float o = std::max(1.0f, px * 0.05f);
        Color rim = outlineColor * info.tint;
        rim.a *= color_.a;
        const Vec2 offsets[4] = {{-o, 0}, {o, 0}, {0, -o}, {0, o}};
        for (Vec2 off : offsets)
            for (const auto& p : laid.pieces)
                if (p.sprite.empty())
                    info.painter.DrawText(p.text, {p.box.x + off.x, p.box.YMax() + off.y}, p.pixelSize,
                                          p.bold, rim);
    }
    TextLayout::Draw(laid, info.painter, info.tint);
}

}  // namespace engine
