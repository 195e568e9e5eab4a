/*
 * Converts between positions and cells, one axis at a time, with a pitch of cell size plus gap.
 * World positions pass through the object's transform first or last, and results too large for an
 * int are clamped.
 */
#include "gameplay/grid/GridLayout.h"

#include <cmath>
#include <limits>

#include "engine/scene/Transform.h"

namespace Project {

namespace {

constexpr double kIntMin = static_cast<double>(std::numeric_limits<int>::min());
constexpr double kIntMax = static_cast<double>(std::numeric_limits<int>::max());

int SaturateToInt(double value) {
    // NaN fails both range checks below, and casting it to int would be undefined.
    if (std::isnan(value)) return 0;
    if (value <= kIntMin) return std::numeric_limits<int>::min();
    if (value >= kIntMax) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

// A zero or negative pitch has no cells along that axis: everything is cell 0.
int CellAlong(float pos, float size, float gap) {
    double pitch = static_cast<double>(size) + gap;
    if (!(pitch > 0)) return 0;
    // Floor, not truncation, keeps cell 0 from also taking the cell below it: at pitch 1, -0.5 is
    // cell -1.
    return SaturateToInt(std::floor(pos / pitch));
}

}  // namespace

int TruncateToInt(float value) {
    return SaturateToInt(std::trunc(static_cast<double>(value)));
}

Vec3Int GridLayout::LocalToCell(engine::Vec3 localPos) const {
    return {CellAlong(localPos.x, cellSize.x, cellGap.x), CellAlong(localPos.y, cellSize.y, cellGap.y),
            CellAlong(localPos.z, cellSize.z, cellGap.z)};
}

Vec3Int GridLayout::WorldToCell(engine::Vec3 worldPos) const {
    return LocalToCell(GetTransform().InverseTransformPoint(worldPos));
}

// Gives the cell's lower corner, not its centre: size 1 and gap 0.5 put cell 2 at 3.
engine::Vec3 GridLayout::CellToLocal(Vec3Int cell) const {
    return {cell.x * (cellSize.x + cellGap.x), cell.y * (cellSize.y + cellGap.y),
            cell.z * (cellSize.z + cellGap.z)};
}

engine::Vec3 GridLayout::CellToWorld(Vec3Int cell) const {
    return GetTransform().TransformPoint(CellToLocal(cell));
}

}  // namespace Project
