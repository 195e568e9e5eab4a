#pragma once

#include <string>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/scene/World.h"

namespace Project {

class ShooterSpawner;

// One place of an authored slot row.
struct SlotSpec {
    bool locked = false;
    int price = 0;  // coins to unlock a locked slot
    bool reward = false;
};

// The merge grid as authored: two rows of slots centred on x = 0, in the grid
// root's local units.
struct ShooterGridLayout {
    float inventoryY = 5.33f;
    float activeY = 4.38f;
    float spacing = 1.0f;
    std::vector<SlotSpec> inventory{{}, {}, {false, 0, true}, {}, {true, 250}, {true, 900}};
    std::vector<SlotSpec> active{{}, {}, {}, {}, {true, 600}, {true, 2500}};
};

// The looks of the merge grid's pieces: turrets, slots and the muzzle flash,
// shapes and colours standing in for art. Content registers these builders as
// templates; tests build the same pieces.
struct ShooterPieces {
    static constexpr int kShooterLayer = 10;
    static constexpr int kSlotLayer = 11;
    static constexpr int kShooterLooks = 10;
    static constexpr float kSlotSize = 0.92f;
    static constexpr float kShooterRadius = 0.42f;
    // Picture pixels the held shooter rides above the pointer. The drop lands
    // where the shooter is, so any lift would make a release with the pointer
    // on a slot miss it (and the tutorial hand points at the slot itself).
    static constexpr float kDragLift = 0;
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
    // The spawner with both rows under a new root; its slots are built when the
    // first stage is (ShooterSpawner::Build).
    static ShooterSpawner* MakeGrid(engine::World& world, engine::SceneObject* parent,
                                    const ShooterGridLayout& layout = {});
    // The offer picture of a shooter level: "shooter_" + look.
    static std::string SpriteName(int look) { return "shooter_" + std::to_string(look); }
    static engine::SceneObject* MakeShootParticle(engine::World& world, engine::SceneObject* parent);
    // Registers the templates above under their names (idempotent).
    static void RegisterTemplates();
};

}  // namespace Project
