#pragma once

#include "engine/scene/Component.h"

namespace Project {

// A trigger volume below the board: a ball that leaves the board any other way
// than through a collector ends here and is removed without pay.
class FailSafe : public engine::Component {
public:
    void OnTriggerEntered(engine::Collider& other) override;
};

}  // namespace Project
