#pragma once

#include "services/detectors/DetectorCore.h"

namespace KivExtras {

// Reacts to T entering and leaving this object's trigger volumes.
template <class T>
class DetectorBase : public DetectorCore<T> {
public:
    void OnTriggerEntered(engine::Collider& other) override { this->Enter(&other); }
    void OnTriggerExited(engine::Collider& other) override { this->Exit(&other); }

protected:
    DetectorBase() = default;
};

}  // namespace KivExtras
