#pragma once

#include <functional>
#include <map>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "services/stock/ICustomStock.h"
#include "services/stock/StockSpawnerControllerREvents.h"
#include "services/stock/StockTypes.h"

namespace KivExtras {

// Answers the pickup requests of the scene and flies the pickups.
class StockSpawnerController : public engine::Component {
public:
    using Move3DToUIWithPhysicGlobalREvent = StockSpawnerControllerREvents::Move3DToUIWithPhysicGlobalREvent;

    static constexpr int MaxSpawnCount = 30;

    // The registered fly-to target (counter) of each stock, kept across scene
    // loads; a target whose object is gone reads as none.
    static std::map<StockTypes, engine::Ref<engine::SceneObject>>& StockMoveTargetDict();
    static engine::Transform* GetMoveTarget(StockTypes stock);

    static void Move3DToUIWithPhysicGlobal(ICustomStock* customStock, engine::Transform* targetRoot,
                                           std::function<void()> onFinishedAction, float downScaleRate);
};

}  // namespace KivExtras
