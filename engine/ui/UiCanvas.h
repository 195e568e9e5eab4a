#pragma once

#include <functional>

#include "engine/math/Vec.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Rect.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Ref.h"

namespace engine {

class SceneObject;

// Layout of one object under a canvas, as the walk finds it.
struct UiNode {
    SceneObject* object = nullptr;
    Rect rect;                    // canvas units, ancestors' scales applied
    Rect layoutRect;              // unscaled, in the object's own layout space (what its children lay out in)
    Vec2 unitScale{1, 1};         // canvas units per unit of layoutRect
    Color tint = Color::White();  // group alpha and disabled greying
    bool blocksRaycasts = true;
    bool interactable = true;
};

// Root of a UI tree. A screen canvas covers the picture and scales the
// reference resolution to it; a world canvas is a rectangle of its own UiRect
// size placed in the world at its transform (pivot at the position), e.g. over
// a piece of the scene, drawn among the world renderers.
class UiCanvas : public Renderer {
public:
    enum class Mode { Screen, World };

    Mode mode = Mode::Screen;
    Vec2 referenceResolution = Display::kReferenceResolution;
    float match = 0.5f;
    int sortOrder = 0;                // screen canvases: higher draws on top
    float worldUnitsPerUnit = 0.01f;  // world canvases: world size of one canvas unit
    // World canvases: the camera their pointer positions are converted with;
    // the main camera when unset.
    Ref<Camera> worldCamera;

    bool ScreenSpace() const override { return mode == Mode::Screen; }
    int ScreenOrder() const override { return sortOrder; }
    void Draw(DrawContext& context) override;
    void OnCreate() override;

    // Not nested in another canvas (nested ones are drawn by their root).
    bool IsRoot() const;
    Rect RootRect() const;  // canvas units
    // Canvas units to picture pixels and back (affine: the view never rotates).
    Vec2 CanvasToScreen(Vec2 p) const;
    Vec2 ScreenToCanvas(Vec2 p) const;
    float PixelsPerUnit() const;
    Vec3 CanvasToWorld(Vec2 p) const;
    Camera* EventCamera() const;

    // Every active object of the tree, parents before children, siblings in
    // order: the draw order, and reversed, the hit-test order.
    void Walk(const std::function<void(const UiNode&)>& visit) const;
    // Layout of one object of this tree; false if it is not under this canvas.
    bool NodeOf(const SceneObject& object, UiNode& out) const;
};

}  // namespace engine
