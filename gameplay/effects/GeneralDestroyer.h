#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

namespace Project {

// Destroys the object of whatever collider enters its trigger.
class GeneralDestroyer : public engine::Component {
public:
    void OnTriggerEntered(engine::Collider& other) override;
};

}  // namespace Project
