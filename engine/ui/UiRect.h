#pragma once

#include "engine/math/Vec.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

class UiCanvas;

// The rectangle of a UI element, laid out in its parent's rectangle. Units are
// canvas units (the reference resolution for a screen canvas), y up. The anchors
// pick a region of the parent (0,0 bottom-left, 1,1 top-right); the size adds
// to that region; the pivot is the point that sits at the anchored position and
// the point the transform's local scale (and press feedback) scales about.
// The transform's position is not used inside a canvas: move UI by its anchored
// position.
class UiRect : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    Vec2 anchoredPosition{0, 0};
    // Multiplies the transform's scale; buttons use it for press feedback.
    float feedbackScale = 1;

    void SetAnchoredPosition(Vec2 p) { anchoredPosition = p; }
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetSizeDelta(Vec2 s) { sizeDelta = s; }
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    void SetPivot(Vec2 p) { pivot = p; }
    // Fills the parent, inset by the margins.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // A fixed-size rectangle at an anchor point of the parent (anchor = pivot).
    void Place(Vec2 anchor, Vec2 size, Vec2 position = {});

    // The rectangle in the parent's layout space for a given parent rectangle.
    Rect LayoutIn(Rect parent) const;

    UiCanvas* Canvas() const;
    // Final rectangle in canvas units, every ancestor's scale applied.
    Rect CanvasRect() const;
    // In picture pixels (y up).
    Rect ScreenRect() const;
    // Corners bottom-left, top-left, top-right, bottom-right: picture pixels
    // for a screen canvas, world units for a world canvas.
    void GetWorldCorners(Vec3 corners[4]) const;
    Rect WorldRect() const;
    // The unscaled size this rectangle gets from its parent.
    Vec2 Size() const;
};

}  // namespace engine
