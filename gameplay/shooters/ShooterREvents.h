/*
 * Plain event values for changes to shooters and their bonuses, each fixed at construction and
 * carrying a single field. ShooterSpawner::Build subscribes to MinShootersUpgradedREvent and
 * passes its level to UpgradeAllShooters.
 */
#pragma once

#include <utility>

#include "core/events/REvent.h"
#include "engine/scene/Ref.h"

namespace Project {

class ShooterBase;
// Defined with its values (AttackSpeed 0, BallValue 1, ShootCount 2,
// CollectorLevel 3, BallLevel 4) beside the shooter facade.
enum class BonusTypes : int;

// Serves only as a scope for the event types; the deleted constructor keeps it from being created.
struct ShooterREvents {
    ShooterREvents() = delete;

    struct ShooterPurchasedREvent final : KivCore::REvent {
        explicit ShooterPurchasedREvent(engine::Ref<ShooterBase> shooter) : Shooter(std::move(shooter)) {}
        engine::Ref<ShooterBase> Shooter;
    };
    struct ShooterPlacedREvent final : KivCore::REvent {
        explicit ShooterPlacedREvent(engine::Ref<ShooterBase> placedShooter)
            : PlacedShooter(std::move(placedShooter)) {}
        engine::Ref<ShooterBase> PlacedShooter;
    };
    struct ShooterMergedREvent final : KivCore::REvent {
        explicit ShooterMergedREvent(engine::Ref<ShooterBase> mergedShooter)
            : MergedShooter(std::move(mergedShooter)) {}
        engine::Ref<ShooterBase> MergedShooter;
    };
    // MinLevel is a floor, not a target for all: the spawner's handler leaves shooters already at
    // or above it alone.
    struct MinShootersUpgradedREvent final : KivCore::REvent {
        explicit MinShootersUpgradedREvent(int minLevel) : MinLevel(minLevel) {}
        int MinLevel;
    };
    // Carries which bonus changed but not its new value, so a handler has to read that elsewhere.
    struct BonusChangedREvent final : KivCore::REvent {
        explicit BonusChangedREvent(BonusTypes bonusType) : BonusType(bonusType) {}
        BonusTypes BonusType;
    };
};

}  // namespace Project
