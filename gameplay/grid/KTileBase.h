#pragma once

#include "engine/scene/Component.h"
#include "gameplay/grid/Vec3Int.h"

namespace Project {

// A tile placed under a grid layer; the layer gives it its cell when it builds.
class KTileBase : public engine::Component {
public:
    Vec3Int CellPos;

    virtual void Build() {}
    virtual bool IsWalkable() const { return true; }

    void SetCellPosition(Vec3Int cell) { CellPos = cell; }
    Vec3Int GetCellPosition() const { return CellPos; }

protected:
    KTileBase() = default;
};

class KTile_Default : public KTileBase {};

enum class GridLayerEnum { Default = 0, Background = 1 };

}  // namespace Project
