/*
 * Turns anchors, pivot and size into rectangles, and converts the result to canvas, picture or
 * world coordinates. The queries find the outermost canvas and ask it for this object's node;
 * nothing is cached, so they reflect the current layout at the cost of a lookup per call.
 */
#include "engine/ui/UiRect.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiCanvas.h"

namespace engine {

void UiRect::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // Margins of 10 left and 30 right give a width delta of -40 and an x offset of -10: in a
    // parent 200 wide, that spans 10 to 170.
    sizeDelta = {-(left + right), -(bottom + top)};
    anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

void UiRect::Place(Vec2 anchor, Vec2 size, Vec2 position) {
    anchorMin = anchorMax = pivot = anchor;
    sizeDelta = size;
    anchoredPosition = position;
}

Rect UiRect::LayoutIn(Rect parent) const {
    Vec2 a0 = parent.PointAt(anchorMin), a1 = parent.PointAt(anchorMax);
    Vec2 size = (a1 - a0) + sizeDelta;
    // The pivot also picks the reference point between the anchors. For a parent from 0 to 400,
    // anchors 0.25 and 0.75, size delta 20, pivot 0.5 and offset 10, the width is 220, the pivot
    // lands at 210 and the left edge at 100.
    Vec2 pivotPos{a0.x + (a1.x - a0.x) * pivot.x + anchoredPosition.x,
                  a0.y + (a1.y - a0.y) * pivot.y + anchoredPosition.y};
    return {pivotPos.x - size.x * pivot.x, pivotPos.y - size.y * pivot.y, size.x, size.y};
}

UiCanvas* UiRect::Canvas() const {
    UiCanvas* root = nullptr;
    for (const SceneObject* o = &Owner(); o; o = o->Parent())
        if (auto* c = o->GetComponent<UiCanvas>()) root = c;
    return root;
}

Rect UiRect::CanvasRect() const {
    UiNode node;
    UiCanvas* canvas = Canvas();
    // Without a canvas or a node, the rectangle is laid out in a default Rect instead of its
    // parent's.
    if (!canvas || !canvas->NodeOf(Owner(), node)) return LayoutIn({});
    return node.rect;
}

Rect UiRect::ScreenRect() const {
    UiCanvas* canvas = Canvas();
    Rect r = CanvasRect();
    if (!canvas) return r;
    Vec2 a = canvas->CanvasToScreen(r.Min()), b = canvas->CanvasToScreen(r.Max());
    // Sorting the corners keeps width and height from going negative if the conversion flips an
    // axis.
    return Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                            {std::max(a.x, b.x), std::max(a.y, b.y)});
}

void UiRect::GetWorldCorners(Vec3 corners[4]) const {
    Rect r = CanvasRect();
    const Vec2 pts[4] = {{r.x, r.y}, {r.x, r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.y}};
    UiCanvas* canvas = Canvas();
    for (int i = 0; i < 4; ++i) {
        if (!canvas)
            corners[i] = Vec3(pts[i]);
        else if (canvas->mode == UiCanvas::Mode::Screen)
            corners[i] = Vec3(canvas->CanvasToScreen(pts[i]));
        else
            corners[i] = canvas->CanvasToWorld(pts[i]);
    }
}

Rect UiRect::WorldRect() const {
    Vec3 c[4];
    GetWorldCorners(c);
    // Built from the bottom-left and top-right corners only; z is dropped.
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

Vec2 UiRect::Size() const {
    UiNode node;
    UiCanvas* canvas = Canvas();
    // The fallback is the bare size delta, which leaves out whatever the anchors would add.
    if (!canvas || !canvas->NodeOf(Owner(), node)) return sizeDelta;
    return node.layoutRect.Size();
}

}  // namespace engine
