#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/SceneObject.h"

namespace Project {

// A world object the pointer can pick up and move. mousePos is the pointer's
// world position in the board plane, as the drag manager computed it.
class IDraggable {
public:
    virtual ~IDraggable() = default;
    virtual engine::SceneObject* GetDraggedObject() = 0;
    virtual bool CanDrag() = 0;
    virtual void OnDragStarted(engine::Vec2 mousePos) = 0;
    virtual void OnDragging(engine::Vec2 mousePos) = 0;
    virtual void OnDragEnded(engine::Vec2 mousePos) = 0;
};

}  // namespace Project
