#pragma once

#include <string>

#include "engine/math/Vec.h"
#include "engine/scene/World.h"

namespace Project {

// The looks of the merge grid's pieces: turrets, slots and the muzzle flash,
// shapes and colours standing in for art. Content registers these builders as
// templates; tests build the same pieces.
struct ShooterPieces {
    static constexpr int kShooterLayer = 10;
    static constexpr int kSlotLayer = 11;
    static constexpr int kShooterLooks = 10;
    static constexpr float kSlotSize = 1.0f;
    static constexpr float kShooterRadius = 0.42f;
    static constexpr float kDragLift = 70;   // picture pixels the held shooter rides above the pointer
    static constexpr int kSortingLayer = 5;  // above the board

    static std::string ShooterTemplateName(int look, int barrels) {
        return (barrels > 1 ? "TwinShooter_" : "Shooter_") + std::to_string(look);
    }
    static constexpr const char* kShootParticleTemplate = "ShootParticle";
    static constexpr const char* kInventorySlotTemplate = "InventorySlot";
    static constexpr const char* kActiveSlotTemplate = "ActiveSlot";

    static engine::Color ShooterColor(int look);

    // Names the layers; shooters and slots touch nothing in the simulation and
    // are found only by the pointer's and the drop's queries.
    static void SetUpLayers(engine::World& world);

    // A turret aiming down into the board, with `barrels` shoot points.
    static engine::SceneObject* MakeShooter(engine::World& world, engine::SceneObject* parent, int look,
                                            int barrels);
    // A slot of either row; a locked one shows its price and an unlock button.
    static engine::SceneObject* MakeSlot(engine::World& world, engine::SceneObject* parent, bool active,
                                         bool locked, int price, bool reward);
    static engine::SceneObject* MakeShootParticle(engine::World& world, engine::SceneObject* parent);
    // Registers the templates above under their names (idempotent).
    static void RegisterTemplates();
};

}  // namespace Project
