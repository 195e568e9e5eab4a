#pragma once

#include <cstdint>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Project {

class BallCollectorController;
class IPlinkoItem;

// The root of one stage: its board, scenery, collectors and the experience
// that completes it.
class StageBase : public engine::Component {
public:
    // A board item found by Build, with the component that carries it, so an
    // item destroyed since (a broken block) is skipped rather than called.
    struct PlinkoItem {
        engine::Ref<engine::Component> component;
        IPlinkoItem* item = nullptr;
        IPlinkoItem* Get() const { return component ? item : nullptr; }
    };

    int64_t requiredExp = 0;
    engine::Ref<BallCollectorController> ballCollectorController;
    engine::Ref<engine::SceneObject> plinkoRoot;
    engine::Ref<engine::SceneObject> envRoot;

    int StageIndex = 0;
    std::vector<PlinkoItem> PlinkoItemsList;

    int64_t RequiredExp() const { return requiredExp; }
    BallCollectorController* BallCollector() const { return ballCollectorController.Get(); }
    engine::SceneObject* PlinkoRoot() const { return plinkoRoot.Get(); }
    engine::SceneObject* EnvRoot() const { return envRoot.Get(); }

    // Once per stage object: builds the collectors and finds the board items
    // under plinkoRoot in hierarchy order.
    void Build(int stageIndex);
    // The board items rise (or sink) one after another by their order keys,
    // equal keys in the order Build found them, then one second passes.
    engine::Routine EnableAsync();
    engine::Routine DisableAsync();
    // Hides every board item at once.
    void DisableInstant();

private:
    std::vector<IPlinkoItem*> Ordered(bool enable) const;
    engine::Routine RunItems(bool enable);
    bool built_ = false;
};

}  // namespace Project
