#include "services/stock/StockSpawnerController.h"

#include <utility>

#include "core/events/RBuss.h"

namespace KivExtras {

std::map<StockTypes, engine::Ref<engine::SceneObject>>& StockSpawnerController::StockMoveTargetDict() {
    static std::map<StockTypes, engine::Ref<engine::SceneObject>> targets;
    return targets;
}

engine::Transform* StockSpawnerController::GetMoveTarget(StockTypes stock) {
    auto& targets = StockMoveTargetDict();
    auto it = targets.find(stock);
    if (it == targets.end() || !it->second) return nullptr;
    return &it->second->GetTransform();
}

void StockSpawnerController::Move3DToUIWithPhysicGlobal(ICustomStock* customStock,
                                                        engine::Transform* targetRoot,
                                                        std::function<void()> onFinishedAction,
                                                        float downScaleRate) {
    KivCore::RBuss::Publish(Move3DToUIWithPhysicGlobalREvent(customStock, targetRoot,
                                                             std::move(onFinishedAction), downScaleRate));
}

}  // namespace KivExtras
