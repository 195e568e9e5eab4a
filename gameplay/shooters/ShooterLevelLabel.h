#pragma once

#include "engine/render/TextRenderer.h"
#include "engine/scene/Ref.h"
#include "gameplay/shooters/ShooterCompBase.h"

namespace Project {

// Shows the shooter's level (level + 1) on its turret.
class ShooterLevelLabel : public ShooterCompBase {
public:
    engine::Ref<engine::TextRenderer> text;

    void Build(ShooterBase& shooter) override;
};

}  // namespace Project
