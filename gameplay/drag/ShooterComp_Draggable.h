#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/physics/Layers.h"
#include "gameplay/drag/IDraggable.h"
#include "gameplay/shooters/ShooterCompBase.h"

namespace engine {
class Collider;
}

namespace Project {

class ShooterSlot;

// The shooter's drag handle: lifts the shooter under the pointer, stops it
// firing while held and, on release, puts it on a free slot, merges it with
// an equal shooter, or sends it back to its slot.
class ShooterComp_Draggable : public ShooterCompBase, public IDraggable {
public:
    static constexpr float kDropRadius = 0.3f;

    float yOffset = 0;                       // screen pixels the shooter rides above the pointer
    uint32_t castMask = engine::kAllLayers;  // layers of the slots

    void Build(ShooterBase& shooter) override;
    engine::SceneObject* GetDraggedObject() override;
    bool CanDrag() override;
    void OnDragStarted(engine::Vec2 mousePos) override;
    void OnDragging(engine::Vec2 mousePos) override;
    void OnDragEnded(engine::Vec2 mousePos) override;
    virtual void RepositionToSlot();

    void SetOffset(engine::Vec3 p);
    void Move(engine::Vec3 point);
    // The slot under the shooter (the nearest of several), or null.
    ShooterSlot* FindDropSlot();
    bool TryDrop();

private:
    engine::Vec3 _offset;
    std::vector<engine::Collider*> hits_;
};

}  // namespace Project
