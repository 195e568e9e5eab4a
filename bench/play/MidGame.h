#pragma once

namespace engine {
class World;
}

namespace play {

// A game well into play, for the benchmarks: the tutorial done, a later stage,
// the active row full of shooters of one level and some upgrades bought.
struct MidGame {
    int stage = 5;
    int activeShooters = 10;
    int shooterLevel = 6;
    int fireRatePurchases = 10;
    int collectorPurchases = 4;

    // Writes the records (the data folder must be set).
    void WriteRecords() const;
    // The authored grid has fewer active slots: once it is built, the missing
    // ones are added between them and built from the records the same way.
    // False while the grid is not built yet.
    bool AddActiveSlots(engine::World& world) const;
    // Once the stage is in play: it never completes, so that what is measured
    // is that stage and not the change to the next.
    static bool HoldStage();
    // Locks every feature of the stage in play (block, multiplier wall,
    // portal), so that only pegs, walls and collectors act on a ball.
    static void LockFeatures(engine::World& world);
};

}  // namespace play
