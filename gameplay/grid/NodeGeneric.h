#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/grid/BaseNode.h"
#include "gameplay/grid/KTileBase.h"

namespace Project {

// A node of a grid layer: a cell with the tile placed in it, if any.
template <class TTile>
class NodeGeneric : public BaseNode {
public:
    explicit NodeGeneric(Vec3Int position, TTile* tile = nullptr) : BaseNode(position), kTileBase(tile) {}

    TTile* KTileBase() const { return kTileBase.Get(); }
    void SetGridTile(TTile* tile) { kTileBase = tile; }

    bool GetIsWalkable() const override {
        if (TTile* tile = kTileBase.Get(); tile && !tile->IsWalkable()) return false;
        return BaseNode::GetIsWalkable();
    }
    virtual std::string GetNodeName() const {
        TTile* tile = kTileBase.Get();
        return tile ? tile->Owner().Name() : "Null";
    }

private:
    engine::Ref<TTile> kTileBase;
};

}  // namespace Project
