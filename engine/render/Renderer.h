#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace engine {

class Painter;
class Camera;
class Display;

struct DrawContext {
    Painter& painter;
    Display& display;
    const Camera* camera;  // null when the scene has none: world renderers skip
};

// A component that draws. The render system draws world renderers sorted by
// sortingLayer, then order, then depth (larger z is farther and drawn first),
// then hierarchy order; screen-space renderers (UI canvases) come after them.
class Renderer : public Component {
public:
    int sortingLayer = 0;
    int order = 0;

    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float GetAlpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }

    virtual bool ScreenSpace() const { return false; }
    // Among screen-space renderers, higher draws later.
    virtual int ScreenOrder() const { return 0; }
    virtual void Draw(DrawContext& context) = 0;

protected:
    Color color_ = Color::White();
};

}  // namespace engine
