#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "gameplay/grid/Vec3Int.h"

namespace Project {

// A rectangular cell layout on its object: converts positions in the object's
// space (or the world) to cells and back. Cell (0, 0, 0) spans the object's
// origin up to one cell size plus gap.
class GridLayout : public engine::Component {
public:
    engine::Vec3 cellSize{1, 1, 1};
    engine::Vec3 cellGap{0, 0, 0};

    Vec3Int LocalToCell(engine::Vec3 localPos) const;
    Vec3Int WorldToCell(engine::Vec3 worldPos) const;
    engine::Vec3 CellToLocal(Vec3Int cell) const;
    engine::Vec3 CellToWorld(Vec3Int cell) const;
};

// Truncates toward zero like a cast, but saturates instead of overflowing.
int TruncateToInt(float value);

}  // namespace Project
