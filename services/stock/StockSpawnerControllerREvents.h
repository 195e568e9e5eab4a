#pragma once

#include <functional>
#include <utility>

#include "core/events/REvent.h"
#include "engine/scene/Transform.h"

namespace KivExtras {

class ICustomStock;

// Messages of the stock spawner controller. The controller reaches them under
// its own name with a member alias:
//   using Move3DToUIWithPhysicGlobalREvent = StockSpawnerControllerREvents::Move3DToUIWithPhysicGlobalREvent;
struct StockSpawnerControllerREvents {
    StockSpawnerControllerREvents() = delete;

    struct Move3DToUIWithPhysicGlobalREvent final : KivCore::REvent {
        Move3DToUIWithPhysicGlobalREvent(ICustomStock* customStock, engine::Transform* targetRoot,
                                         std::function<void()> finishedAction, float downScaleRate)
            : CustomStock(customStock),
              TargetRoot(targetRoot),
              FinishedAction(std::move(finishedAction)),
              DownScaleRate(downScaleRate) {}

        ICustomStock* const CustomStock;
        engine::Transform* const TargetRoot;
        const std::function<void()> FinishedAction;
        const float DownScaleRate;
    };
};

}  // namespace KivExtras
