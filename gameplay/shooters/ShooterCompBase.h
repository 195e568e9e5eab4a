#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Project {

class ShooterBase;

// Base of the components a shooter builds along with itself (the drag handle).
class ShooterCompBase : public engine::Component {
public:
    engine::Ref<ShooterBase> Shooter;

    virtual void Build(ShooterBase& shooter);
};

}  // namespace Project
