#pragma once

#include "engine/math/Vec.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

class Painter;
class FontCache;

struct UiDrawInfo {
    Painter& painter;
    Rect screenRect;      // picture pixels
    float pixelsPerUnit;  // canvas unit to pixels, element scale included
    Color tint;
};

// Something visible in a UI tree. A graphic with raycastTarget set is what the
// pointer hits; the hit goes to the nearest button, slider or toggle above it.
class UiGraphic : public Component {
public:
    bool raycastTarget = true;

    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float GetAlpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }

    virtual void DrawUi(const UiDrawInfo& info) = 0;

protected:
    Color color_ = Color::White();
};

}  // namespace engine
