#pragma once

#include <utility>

#include "core/events/REvent.h"
#include "engine/scene/Ref.h"

namespace Project {

class ShooterUpgradeButton;

// Messages of the upgrade buttons. ShooterUpgradeButton reaches them under its
// own name with a member alias:
//   using UpgradeButtonClickedREvent = ShooterUpgradeButtonREvents::UpgradeButtonClickedREvent;
struct ShooterUpgradeButtonREvents {
    ShooterUpgradeButtonREvents() = delete;

    struct UpgradeButtonClickedREvent final : KivCore::REvent {
        explicit UpgradeButtonClickedREvent(engine::Ref<ShooterUpgradeButton> upgrade)
            : Upgrade(std::move(upgrade)) {}
        engine::Ref<ShooterUpgradeButton> Upgrade;
    };
};

}  // namespace Project
