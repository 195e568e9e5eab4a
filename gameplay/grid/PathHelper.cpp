/*
 * Searches a node map in four directions from a start cell, writing costs and predecessor links
 * into the nodes themselves, then follows the links back from the end to list the route. As the
 * map's nodes are shared, a search overwrites what an earlier one left in them, and two searches
 * on one map must not overlap. TryGetPath and HasPath run the same full search, so even a
 * yes-or-no question changes the nodes.
 */
#include "gameplay/grid/PathHelper.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <unordered_set>

#include "core/util/KLogger.h"
#include "gameplay/grid/PriorityQueue.h"

namespace Project {

namespace {

const std::shared_ptr<BaseNode>& NodeAt(const NodeMap& nodes, Vec3Int cell) {
    auto it = nodes.find(cell);
    if (it == nodes.end() || !it->second)
        throw std::out_of_range("Cell " + cell.ToString() + " is not in the node map.");
    return it->second;
}

int AbsDiff(int a, int b) {
    return static_cast<int>(std::abs(static_cast<int64_t>(a) - static_cast<int64_t>(b)));
}

}  // namespace

std::vector<std::shared_ptr<BaseNode>> PathHelper::GetNeighbors(const BaseNode& baseNode,
                                                                const NodeMap& nodes) {
    static constexpr Vec3Int kOffsets[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    std::vector<std::shared_ptr<BaseNode>> out;
    for (Vec3Int offset : kOffsets) {
        auto it = nodes.find(baseNode.NodePosition + offset);
        if (it != nodes.end() && it->second) out.push_back(it->second);
    }
    return out;
}

// Makes four new nodes without looking at a map, so they have zero costs and no tile, and may name
// cells that exist nowhere.
std::vector<std::shared_ptr<BaseNode>> PathHelper::GetNeighbors(Vec3Int currentNodePosition) {
    static constexpr Vec3Int kOffsets[] = {{0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}};
    std::vector<std::shared_ptr<BaseNode>> out;
    for (Vec3Int offset : kOffsets) out.push_back(std::make_shared<BaseNode>(currentNodePosition + offset));
    return out;
}

// Counts steps along x and y and ignores z: (0, 0) to (3, 4) is 7.
int PathHelper::GetDistance(const BaseNode& a, const BaseNode& b) {
    return AbsDiff(a.NodePosition.x, b.NodePosition.x) + AbsDiff(a.NodePosition.y, b.NodePosition.y);
}

// Throws when either cell is missing from the map, and returns nullopt when no route is found.
// Equal start and end give a path that is present but empty. The start's own walkability is not
// asked.
std::optional<CellPath> PathHelper::FindPathAStar(Vec3Int start, Vec3Int end, const NodeMap& nodes) {
    PriorityQueue<std::shared_ptr<BaseNode>> openList;
    std::unordered_set<Vec3Int, Vec3IntHash> closedSet;
    const std::shared_ptr<BaseNode>& startNode = NodeAt(nodes, start);
    const std::shared_ptr<BaseNode>& endNode = NodeAt(nodes, end);

    openList.Enqueue(startNode);
    while (openList.Count() > 0) {
        std::shared_ptr<BaseNode> current = openList.Dequeue();
        if (current->NodePosition == endNode->NodePosition) {
            CellPath path;
            // A route cut at the length limit does not lead from the start:
            // it is no route at all.
            if (!WalkBack(*current, *startNode, path)) return std::nullopt;
            return path;
        }
        closedSet.insert(current->NodePosition);

        for (const std::shared_ptr<BaseNode>& neighbor : GetNeighbors(*current, nodes)) {
            if (closedSet.contains(neighbor->NodePosition)) continue;
            if (!neighbor->GetIsWalkable()) {
                // Closing a blocked cell spares asking it again from its other neighbours.
                closedSet.insert(neighbor->NodePosition);
                continue;
            }
            int tentative = current->GCost + GetDistance(*current, *neighbor);
            bool queued = openList.Contains(neighbor);
            // A lower old cost rejects a neighbour only if it is queued in this search. One that
            // is not queued may carry a cost from an earlier search: with 2 left over and 5
            // tentative, it still takes 5.
            if (tentative >= neighbor->GCost && queued) continue;
            neighbor->GCost = tentative;
            neighbor->ConnectedBaseNode = current;
            neighbor->HCost = GetDistance(*neighbor, *endNode);
            if (!queued) openList.Enqueue(neighbor);
        }
    }
    return std::nullopt;
}

// Lists the cells after the start up to the end: from (0, 0) to (2, 0) it collects (2, 0), (1, 0)
// and reverses them. It returns false only when the length limit cuts the walk.
bool PathHelper::WalkBack(const BaseNode& currentBaseNode, const BaseNode& startBaseNode, CellPath& path) {
    path.clear();
    const BaseNode* node = &currentBaseNode;
    std::shared_ptr<BaseNode> hold;
    bool complete = true;
    // Compared by address, so the start must be the very node the links lead to. Stopping there
    // also keeps the walk off a link the start may have from an earlier search.
    while (node != &startBaseNode) {
        if (static_cast<int>(path.size()) >= kMaxPathLength) {
            KivCore::Common::KivLogger::KLogger::KLog("Break Count Reached");
            complete = false;
            break;
        }
        path.push_back(node->NodePosition);
        // A chain that ends before the start was not built by one search; what
        // was walked is all there is.
        hold = node->ConnectedBaseNode.lock();
        // The links are weak, so hold owns the node while it is read.
        node = hold.get();
        if (!node) break;
    }
    std::reverse(path.begin(), path.end());
    return complete;
}

// Drops the completeness result: a route cut at the limit comes back as its part nearest the end.
CellPath PathHelper::GetFinalizedPath(const BaseNode& currentBaseNode, const BaseNode& startBaseNode) {
    CellPath path;
    WalkBack(currentBaseNode, startBaseNode, path);
    return path;
}

bool PathHelper::TryGetPath(Vec3Int start, Vec3Int end, const NodeMap& nodes, std::optional<CellPath>& path) {
    // Overwrites path on failure too, leaving it without a value.
    path = FindPathAStar(start, end, nodes);
    return path.has_value();
}

bool PathHelper::HasPath(Vec3Int start, Vec3Int end, const NodeMap& nodes) {
    return FindPathAStar(start, end, nodes).has_value();
}

}  // namespace Project
