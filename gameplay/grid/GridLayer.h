/*
 * Keeps the map from cell to node in step with the tiles of one layer. Build empties the map and
 * refills it from allTileList; AddTile, RemoveTile and FillEmptyTiles then change single entries,
 * and those changes last only until the next Build. A cell without an entry does not exist for a
 * lookup, while an entry without a tile is an empty, walkable cell. Positions become cells through
 * the grid layout, which must be set before tiles are placed.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/util/KLogger.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/grid/GridLayout.h"
#include "gameplay/grid/KTileBase.h"
#include "gameplay/grid/NodeGeneric.h"

namespace Project {

// One layer of tiles on a grid layout, turned into a map from cell to path
// node that PathHelper can search (through ConvertTileNodeToPathNoteDict).
template <class TTile>
class GridLayer : public engine::Component {
public:
    using Node = NodeGeneric<TTile>;
    using NodeDict = std::unordered_map<Vec3Int, std::shared_ptr<Node>, Vec3IntHash>;

    engine::Ref<GridLayout> grid;
    GridLayerEnum gridLayerType = GridLayerEnum::Default;
    engine::Vec2 gridMin{0, 0};
    engine::Vec2 gridMax{10, 10};
    std::vector<engine::Ref<Project::KTileBase>> allTileList;
    NodeDict TileDict;

    GridLayout* Grid() const { return grid.Get(); }
    GridLayerEnum GridLayerType() const { return gridLayerType; }
    // Each bound is truncated before subtracting: -0.5 and 2.5 become 0 and 2 and give 2, not 3.
    int SizeX() const { return TruncateToInt(gridMax.x) - TruncateToInt(gridMin.x); }

    virtual void Build() {
        TileDict.clear();
        InitTiles();
        Log();
    }

    virtual void AddTile(TTile* tile) {
        if (!tile) return;
        // The tile's local position is read as one in the layout's space, so the tile's parent has
        // to share that space.
        Vec3Int cell = GetGridLocalPosition(tile->GetTransform().LocalPosition());
        // The tile's Build runs before its cell is set, so an override cannot rely on CellPos yet.
        tile->Build();
        tile->SetCellPosition(cell);
        // Replaces a node already at this cell, where InitTiles would throw.
        TileDict[cell] = std::make_shared<Node>(cell, tile);
    }

    // The cell becomes an empty, walkable one.
    virtual void RemoveTile(TTile* tile) {
        if (!tile) return;
        auto it = TileDict.find(tile->CellPos);
        // A new node is put in rather than the old one emptied, so whoever still holds the old
        // node keeps seeing its tile.
        if (it != TileDict.end()) it->second = std::make_shared<Node>(tile->CellPos);
    }

    virtual void ActivateLayer() {}
    virtual void UpdateLayer() {}

    // Throws std::invalid_argument when two tiles share a cell; the tiles
    // before the second one stay in the map.
    void InitTiles() {
        for (const auto& ref : allTileList) {
            Project::KTileBase* tile = ref.Get();
            if (!tile) continue;  // an empty or destroyed entry of the authored list
            Vec3Int cell = GetGridLocalPosition(tile->GetTransform().LocalPosition());
            tile->Build();
            tile->SetCellPosition(cell);
            // A listed tile of another type casts to null: its cell gets a node without a tile,
            // which counts as walkable.
            auto node = std::make_shared<Node>(cell, dynamic_cast<TTile*>(tile));
            if (!TileDict.emplace(cell, std::move(node)).second)
                throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                            cell.ToString());
        }
    }

    // Adds empty nodes for the free cells within the bounds, both ends included: 0 to 10 covers 11
    // cells per axis. It has to follow InitTiles, which would otherwise find its tiles' cells
    // taken and throw.
    void FillEmptyTiles() {
        int minX = TruncateToInt(gridMin.x), maxX = TruncateToInt(gridMax.x);
        int minY = TruncateToInt(gridMin.y), maxY = TruncateToInt(gridMax.y);
        // The bounds can saturate at the largest int, where an int counter would overflow on its
        // last step.
        for (long long i = minX; i <= maxX; ++i)
            for (long long j = minY; j <= maxY; ++j) {
                Vec3Int cell{static_cast<int>(i), static_cast<int>(j), 0};
                if (!TileDict.contains(cell)) TileDict.emplace(cell, std::make_shared<Node>(cell));
            }
    }

    std::string LogText() const {
        std::string text = "GridLayer: " + Owner().Name() + "\n";
        for (const auto& [cell, node] : TileDict)
            text += "Key: " + cell.ToString() + " Value: " + (node ? node->GetNodeName() : "Null") + "\n";
        return text;
    }
    void Log() const {
        // The text is built only when someone would read it.
        if (KivCore::Common::KivLogger::KLogger::CheckKLogStatus())
            KivCore::Common::KivLogger::KLogger::KLog(LogText());
    }

    std::shared_ptr<Node> GetNode(engine::Vec3 worldPos) const {
        return GetNode(GetGridWorldPosition(worldPos));
    }
    // Null means the cell has no entry; an empty cell still returns a node.
    std::shared_ptr<Node> GetNode(Vec3Int cellPos) const {
        auto it = TileDict.find(cellPos);
        return it == TileDict.end() ? nullptr : it->second;
    }

    Vec3Int GetGridLocalPosition(engine::Vec3 localPos) const { return RequireGrid().LocalToCell(localPos); }
    Vec3Int GetGridWorldPosition(engine::Vec3 worldPos) const { return RequireGrid().WorldToCell(worldPos); }

protected:
    GridLayer() = default;

private:
    const GridLayout& RequireGrid() const {
        if (GridLayout* layout = grid.Get()) return *layout;
        throw std::logic_error("GridLayer '" + Owner().Name() + "' has no grid layout.");
    }
};

}  // namespace Project
