#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/World.h"

namespace Project {

class ShooterPanel;
class ShooterUpgradeCatalog;

// The upgrade panel's look: a strip of three buttons along the bottom of the
// screen (buy a shooter, fire rate, collector level), each with its coin face
// and its rewarded-ad face.
struct UpgradePanelPieces {
    static constexpr int kCanvasOrder = 90;
    // From a button's middle to where a finger presses it without hiding
    // the price: the right end of the coin face, near its top edge.
    static constexpr engine::Vec2 kPressPoint{118, -30};

    static ShooterPanel* MakeUpgradePanel(engine::World& world, engine::SceneObject* parent,
                                          const ShooterUpgradeCatalog& tables);
};

}  // namespace Project
