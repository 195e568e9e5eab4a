#pragma once

#include <vector>

#include "engine/math/Vec.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

class UiCanvas;
class UiGraphic;
class UiSelectable;

struct UiHit {
    UiGraphic* graphic;
    UiCanvas* canvas;
    Vec2 canvasPoint;
};

// Routes the pointer to the UI before the world sees it: hit testing (topmost
// first), press, drag, release and click on controls. Works headless.
class UiSystem : public WorldSystem {
public:
    static constexpr int kOrder = -900;
    explicit UiSystem(World& world);

    void OnInput() override;

    // Root canvases in draw order (world canvases first, then screen canvases by sort order).
    std::vector<UiCanvas*> RootCanvases() const;
    // Graphics under a picture point, topmost first.
    std::vector<UiHit> RaycastAll(Vec2 screenPoint) const;
    bool IsOverUi(Vec2 screenPoint) const;
    bool IsPointerOverUi() const;
    // The control a tap at this picture point would reach, or null when the
    // topmost graphic there belongs to none.
    UiSelectable* TopmostSelectableAt(Vec2 screenPoint) const;
    // The first hit whose object has a T, topmost first; null if none.
    template <class T>
    T* FirstUnderPointer() const {
        for (const UiHit& hit : RaycastAll(PointerPosition()))
            if (T* t = HitObject(hit)->template GetComponent<T>()) return t;
        return nullptr;
    }
    UiSelectable* Pressed() const { return pressed_.Get(); }

private:
    Vec2 PointerPosition() const;
    static SceneObject* HitObject(const UiHit& hit);
    UiSelectable* SelectableFor(const UiHit& hit) const;
    void HandleDown(Vec2 screen);
    void HandleMove(Vec2 screen);
    void HandleUp(Vec2 screen);

    World& world_;
    Ref<UiSelectable> pressed_;
    Ref<UiCanvas> pressedCanvas_;
};

}  // namespace engine
