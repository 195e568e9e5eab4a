#pragma once

#include <string>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/scene/World.h"

namespace Project {

class BallCollector;
class BallCollectorController;
class FailSafe;
class PoleController;

// The shape of one plinko board, in the board root's local units (x across,
// y up, the board centred on x = 0). Stage templates pass their own values
// to make distinct layouts.
struct BoardLayout {
    int rows = 9;            // rows of pegs
    int columns = 8;         // pegs in the even rows; odd rows sit between them, one fewer
    float spacingX = 0.8f;   // distance between neighbouring pegs of a row
    float spacingY = 0.75f;  // distance between rows
    float topY = 3.6f;       // the first row
    float pegRadius = 0.11f;
    // One collector per entry, left to right; 5 to 9 entries read well.
    std::vector<int> collectorMultipliers{5, 3, 2, 1, 2, 3, 5};
    float collectorHeight = 0.7f;
    float gapBelowPegs = 0.9f;  // from the last row of pegs to the top of the collectors
    float wallThickness = 0.2f;
    float failSafeDepth = 2.0f;  // how far below the collectors strays are removed

    // Empty when the layout can be built; otherwise what is wrong with it.
    std::string Validate() const;
    // Between the side walls: the wide rows plus room for a ball to pass
    // their outer pegs.
    float Width() const;
    float LastRowY() const { return topY - spacingY * static_cast<float>(rows - 1); }
    float CollectorTopY() const { return LastRowY() - gapBelowPegs; }
};

// What BuildBoard made, for the stage to wire into its fields.
struct BoardParts {
    engine::SceneObject* plinkoRoot = nullptr;               // pegs (the board items)
    engine::SceneObject* wallRoot = nullptr;                 // side walls and collector dividers
    BallCollectorController* collectorController = nullptr;  // above the collectors
    FailSafe* failSafe = nullptr;
    std::vector<PoleController*> pegs;
    std::vector<BallCollector*> collectors;  // left to right
};

// Builds the pegs, walls, collectors and fail-safe of a layout under `parent`.
// Collectors are built in the controller's Build, which the stage runs; this
// only places them. Throws std::invalid_argument naming the problem for a
// layout that Validate rejects.
BoardParts BuildBoard(engine::World& world, engine::SceneObject* parent, const BoardLayout& layout);

}  // namespace Project
