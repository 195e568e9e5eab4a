/*
 * Draws a label in the world by converting its sizes to pixels and leaving line breaking and
 * placement to TextLayout. DrawnSize and Draw both take their style from StyleFor with the same
 * facing factor, so they agree on font size and wrapping. The rim is painted before the text,
 * which then covers its middle.
 */
#include "engine/render/TextRenderer.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

namespace engine {

float TextRenderer::FacingScale() const {
    const Transform& t = GetTransform();
    // Text is laid out upright, so a turn out of the board plane shrinks it
    // as a whole by how far its width is foreshortened.
    Vec3 across = t.Rotation() * Vec3{1, 0, 0};
    // Turned 60 degrees about y, the across vector is 0.5 long in the plane, so the text is drawn
    // at half size. A turn about z leaves the length at 1.
    return t.LossyScale().y * std::sqrt(across.x * across.x + across.y * across.y);
}

TextStyle TextRenderer::StyleFor(const Camera& camera, const FontCache& fonts, float facing) const {
    float ppu = camera.PixelsPerUnit();
    TextStyle style;
    style.pixelSize = fontSize * ppu * facing;
    style.color = color_;
    style.bold = bold;
    style.richText = richText;
    style.hAlign = hAlign;
    style.vAlign = vAlign;
    style.wrap = boxSize.x > 0;
    if (maxWidth > 0 && style.pixelSize >= 1) {
        float limit = maxWidth * ppu * facing;
        float width = TextLayout::Measure(text, style, fonts, 0).x;
        // Width is measured unwrapped: with a limit of 200 pixels, text 250 wide at size 20 drops
        // to 16.
        if (width > limit) style.pixelSize *= limit / width;
    }
    return style;
}

Vec2 TextRenderer::DrawnSize(const Camera& camera, const FontCache& fonts) const {
    float facing = FacingScale();
    TextStyle style = StyleFor(camera, fonts, facing);
    return TextLayout::Measure(text, style, fonts,
                               style.wrap ? boxSize.x * camera.PixelsPerUnit() * facing : 0);
}

void TextRenderer::Draw(DrawContext& context) {
    if (!context.camera || text.empty() || color_.a <= 0) return;
    const Camera& cam = *context.camera;
    const Transform& t = GetTransform();
    float ppu = cam.PixelsPerUnit();
    float scale = FacingScale();
    TextStyle style = StyleFor(cam, context.display.Fonts(), scale);
    if (style.pixelSize < 1) return;
    Vec2 c = cam.WorldToScreen(t.Position()).XY();
    Vec2 box = boxSize * (ppu * scale);
    // Without a box this rectangle shrinks to the object's screen point, and alignment then works
    // about that point.
    Rect area{c.x - box.x * 0.5f, c.y - box.y * 0.5f, box.x, box.y};
    LaidOutText laid = TextLayout::Layout(text, style, area, context.display.Fonts());
    if (outlineColor.a > 0) {
        // A rim of offset copies: cheap, and enough to read numbers over busy boards.
        float o = std::max(1.0f, style.pixelSize * 0.06f);
        Color rim = outlineColor;
        rim.a *= color_.a;
        // Four copies go left, right, down and up in the rim colour, whatever colours the runs
        // have. Sprites get none.
        const Vec2 offsets[4] = {{-o, 0}, {o, 0}, {0, -o}, {0, o}};
        for (Vec2 off : offsets)
            for (const auto& p : laid.pieces)
                if (p.sprite.empty())
                    context.painter.DrawText(p.text, {p.box.x + off.x, p.box.YMax() + off.y}, p.pixelSize,
                                             p.bold, rim);
    }
    TextLayout::Draw(laid, context.painter);
}

}  // namespace engine
