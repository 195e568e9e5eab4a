#pragma once

#include <cstdint>
#include <vector>

#include "core/managers/KManagerBase.h"
#include "core/update/IUpdateable.h"
#include "engine/math/Vec.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"

namespace Project {

class IDraggable;

// Turns the pointer's press, hold and release into a drag of the world object
// under it, and announces the start and end of every drag. The board lies in
// the x-y plane, so the camera's ray through the pointer is a point query in
// that plane.
class DragManager : public KivCore::KManagerBase, public KivCore::IUpdateable {
public:
    static inline engine::Ref<DragManager> Instance;

    uint32_t dragLayer = engine::kAllLayers;

    IDraggable* CurrentDraggable() const;
    engine::Camera* Cam() const;

    void KAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ManagedUpdate() override;

    // A press over the interface never starts a drag: it belongs to the button
    // or panel under it.
    void OnDragStarted();
    void OnDragging();
    void OnDragEnded();

private:
    bool PointerWorld(engine::Vec2& out) const;
    void Forget();

    IDraggable* current_ = nullptr;
    engine::Ref<engine::Component> currentLife_;  // the draggable's component, to notice it going away
    std::vector<engine::Collider*> hits_;
};

}  // namespace Project
