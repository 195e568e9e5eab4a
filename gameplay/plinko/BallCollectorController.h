#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/plinko/BallCollectorControllerREvents.h"

namespace Project {

class BallCollector;

// Spreads the player's collector levels over the collectors of one stage, one
// level at a time from the left, and names the collector that gets the next.
class BallCollectorController : public engine::Component {
public:
    using CollectorSrtREvent = BallCollectorControllerREvents::CollectorSrtREvent;

    engine::Ref<engine::SceneObject> collectorTransform;

    static inline int TotalCollectorUpgrades = 0;
    // The collectors of the stage built last, in hierarchy order.
    static inline std::vector<engine::Ref<BallCollector>> BallCollectorList;

    void OnCreate() override;
    void Build();

    static void ApplyTotalCollectorUpgrades();
    static void Upgrade(int count);
    // Every collector gains `count` levels (or loses them, for a negative count).
    static void UpgradeAll(int count);

    static void ResetForTests();
};

}  // namespace Project
