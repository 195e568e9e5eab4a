#pragma once

#include <memory>

#include "gameplay/grid/Vec3Int.h"

namespace Project {

// A searchable cell. Nodes are shared between a layer's tile map and the path
// finder's map, so they are held by shared_ptr; the predecessor link is weak
// because a layer may replace a node while another node still names it.
class BaseNode {
public:
    explicit BaseNode(Vec3Int position) : NodePosition(position) {}
    virtual ~BaseNode() = default;

    int GCost = 0;
    int HCost = 0;
    Vec3Int NodePosition;
    std::weak_ptr<BaseNode> ConnectedBaseNode;

    int FCost() const { return GCost + HCost; }
    Vec3Int GetNodePosition() const { return NodePosition; }

    // Orders by GCost, then HCost, then by the predecessors compared the same
    // way; a missing node sorts first.
    virtual int CompareTo(const BaseNode* other) const;
    virtual bool GetIsWalkable() const { return true; }

    // Predecessor chains left by earlier searches can form cycles; comparing
    // two such chains stops after this many links and calls them equal.
    static constexpr int kMaxCompareDepth = 4096;
};

}  // namespace Project
