#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "gameplay/grid/BaseNode.h"
#include "gameplay/grid/Vec3Int.h"

namespace Project {

using NodeMap = std::unordered_map<Vec3Int, std::shared_ptr<BaseNode>, Vec3IntHash>;
using CellPath = std::vector<Vec3Int>;

// Four-way grid search with moves of cost 1. The search writes its costs and
// predecessors into the nodes of the map and leaves them there.
class PathHelper {
public:
    // Finalized paths stop after this many cells.
    static constexpr int kMaxPathLength = 100;

    // The map's nodes at +x, -x, +y, -y, in this order.
    static std::vector<std::shared_ptr<BaseNode>> GetNeighbors(const BaseNode& baseNode,
                                                               const NodeMap& nodes);
    // Fresh nodes at +y, -y, -x, +x, in this order.
    static std::vector<std::shared_ptr<BaseNode>> GetNeighbors(Vec3Int currentNodePosition);

    template <class Map>
    static NodeMap ConvertTileNodeToPathNoteDict(const Map& dict) {
        NodeMap out;
        out.reserve(dict.size());
        for (const auto& [cell, node] : dict) out.emplace(cell, node);
        return out;
    }

    static int GetDistance(const BaseNode& a, const BaseNode& b);

    // The cells from the first step after start to end inclusive, or none when
    // no route of at most kMaxPathLength steps exists. Throws std::out_of_range
    // when start or end is not in the map.
    static std::optional<CellPath> FindPathAStar(Vec3Int start, Vec3Int end, const NodeMap& nodes);

    // The cells walked back from currentBaseNode to startBaseNode, in route
    // order; past kMaxPathLength cells only the last kMaxPathLength.
    static CellPath GetFinalizedPath(const BaseNode& currentBaseNode, const BaseNode& startBaseNode);

    static bool TryGetPath(Vec3Int start, Vec3Int end, const NodeMap& nodes, std::optional<CellPath>& path);
    static bool HasPath(Vec3Int start, Vec3Int end, const NodeMap& nodes);

private:
    // Fills path as GetFinalizedPath does; false when the length limit cut the walk.
    static bool WalkBack(const BaseNode& currentBaseNode, const BaseNode& startBaseNode, CellPath& path);
};

}  // namespace Project
