/*
 * Orders two nodes by cost and, on a tie, steps back along both predecessor chains until a pair
 * differs, a chain ends or the depth limit is reached.
 */
#include "gameplay/grid/BaseNode.h"

namespace Project {

namespace {

int Sign(int a, int b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace

int BaseNode::CompareTo(const BaseNode* other) const {
    const BaseNode* a = this;
    const BaseNode* b = other;
    // Keep the predecessors alive while they are compared.
    std::shared_ptr<BaseNode> holdA, holdB;
    for (int depth = 0; depth < kMaxCompareDepth; ++depth) {
        // Chains that meet in one node are equal from there on.
        if (a == b) return 0;
        if (!b) return 1;
        if (!a) return -1;
        if (int c = Sign(a->GCost, b->GCost)) return c;
        if (int c = Sign(a->HCost, b->HCost)) return c;
        holdA = a->ConnectedBaseNode.lock();
        holdB = b->ConnectedBaseNode.lock();
        a = holdA.get();
        b = holdB.get();
    }
    return 0;
}

}  // namespace Project
