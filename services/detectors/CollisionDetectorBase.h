#pragma once

#include "engine/physics/Collision.h"
#include "services/detectors/DetectorCore.h"

namespace KivExtras {

// Reacts to T starting and ending solid contact with this object.
template <class T>
class CollisionDetectorBase : public DetectorCore<T> {
public:
    void OnCollisionEntered(const engine::Collision& collision) override { this->Enter(collision.collider); }
    void OnCollisionExited(const engine::Collision& collision) override { this->Exit(collision.collider); }

protected:
    CollisionDetectorBase() = default;
};

}  // namespace KivExtras
