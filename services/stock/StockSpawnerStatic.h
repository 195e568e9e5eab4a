/*
 * Declares a stateless front for pickup requests, with spawn and despawn calls in plain and 3D
 * forms.
 */
#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Transform.h"
#include "services/stock/StockSpawnerREvents.h"
#include "services/stock/StockTypes.h"

namespace KivExtras {

// Requests for the scene's pickup controller; each publishes one message and
// returns. With no controller in the scene nobody answers.
class StockSpawnerStatic {
public:
    StockSpawnerStatic() = delete;

    using FinishedCallback = StockSpawnerREvents::FinishedCallback;

    static void SetStockMoveRoot(StockTypes stock, engine::Transform* targetRoot);
    // Without a startPos the request is built by the event's shorter constructor, so the starting
    // point is not the caller's choice.
    static void SpawnStock(StockTypes stock, FinishedCallback finishedAction);
    static void SpawnStock(StockTypes stock, engine::Vec3 startPos, FinishedCallback finishedAction);
    static void SpawnStock3D(StockTypes stock, FinishedCallback finishedAction);
    static void SpawnStock3D(StockTypes stock, engine::Vec3 startPos, FinishedCallback finishedAction);
    // isLastParticle has no default, so a caller sending a batch must mark the final request
    // itself, as StockStatic::DeSpawnStock does with i == count - 1.
    static void DeSpawnStock(StockTypes stock, engine::Transform* targetRoot, FinishedCallback finishedAction,
                             bool isLastParticle);
    static void DeSpawnStock3D(StockTypes stock, engine::Transform* targetRoot,
                               FinishedCallback finishedAction);
};

}  // namespace KivExtras
