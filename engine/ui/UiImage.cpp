/*
 * Paints either a named icon or a rounded rectangle cut down to the fill amount, with an optional
 * outline around the latter.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <vector>

#include "engine/render/Icons.h"
#include "engine/render/Painter.h"

namespace engine {

void UiImage::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void UiImage::DrawUi(const UiDrawInfo& info) {
    Color c = color_ * info.tint;
    if (c.a <= 0) return;
    Rect r = info.screenRect;
    if (r.width <= 0 || r.height <= 0) return;
    Painter& p = info.painter;
    // Icons are drawn only when no fill method is set, and a drawn icon skips the outline. If
    // Icons::Draw returns false, the plain shape is painted instead.
    if (!sprite.empty() && fillMethod == FillMethod::None && Icons::Draw(sprite, p, r, c)) return;
    float amount = fillMethod == FillMethod::None ? 1.0f : fillAmount_;
    if (amount <= 0) return;
    std::vector<Vec2> shape;
    Painter::RoundedRectPoints(r, cornerRadius * info.pixelsPerUnit, 1, shape);
    // Clipping changes shape in place; this copy lets the outline follow the whole element even
    // when it is partly filled.
    std::vector<Vec2> full = shape;
    switch (fillMethod) {
        case FillMethod::None:
            p.FillConvex(shape, c);
            break;
        // With x = 100, width 200 and amount 0.25, the part up to x = 150 is kept. Reversed, both
        // normal and limit are negated, which keeps x from 250 on.
        case FillMethod::Horizontal:
            if (!fillReverse)
                Painter::ClipConvex(shape, {1, 0}, r.x + r.width * amount);
            else
                Painter::ClipConvex(shape, {-1, 0}, -(r.XMax() - r.width * amount));
            p.FillConvex(shape, c);
            break;
        case FillMethod::Vertical:
            if (!fillReverse)
                Painter::ClipConvex(shape, {0, 1}, r.y + r.height * amount);
            else
                Painter::ClipConvex(shape, {0, -1}, -(r.YMax() - r.height * amount));
            p.FillConvex(shape, c);
            break;
        case FillMethod::Radial360:
            // From the top; clockwise unless reversed, as a clock hand sweeps.
            p.FillConvexSector(shape, r.Center(), 90, (fillReverse ? 360.0f : -360.0f) * amount, c);
            break;
    }
    if (outlineWidth > 0) {
        Color oc = outlineColor * info.tint;
        // The image's own alpha is multiplied in, so SetAlpha fades the outline as well.
        oc.a *= color_.a;
        p.Stroke(full, outlineWidth * info.pixelsPerUnit, oc, true);
    }
}

}  // namespace engine
