/*
 * Defines the messages through which other code asks for pickups without knowing the controller.
 * One spawns a pickup that flies to its stock's counter, one spends from that counter towards a
 * given target, and one sets which counter a stock uses.
 */
#pragma once

#include <functional>
#include <utility>

#include "core/events/REvent.h"
#include "engine/math/Vec.h"
#include "engine/scene/Transform.h"

namespace KivExtras {

// The fixed underlying type lets messages hold the enum by value without its full definition,
// which must use the same type.
enum class StockTypes : int;
class StockSpawnObject;

// Requests answered by the scene's stock spawner controller; a new object per request.
struct StockSpawnerREvents {
    // The struct only groups the messages and cannot be created.
    StockSpawnerREvents() = delete;

    using FinishedCallback = std::function<void(StockSpawnObject*)>;

    struct SpawnStockREvent final : KivCore::REvent {
        SpawnStockREvent(StockTypes stock, FinishedCallback finishedAction)
            : StockType(stock), FinishedAction(std::move(finishedAction)) {}
        SpawnStockREvent(StockTypes stock, engine::Vec3 startPos, FinishedCallback finishedAction)
            : StockType(stock),
              FinishedAction(std::move(finishedAction)),
              HasStartPos(true),
              StartPos(startPos) {}

        StockTypes StockType;
        FinishedCallback FinishedAction;
        bool HasStartPos = false;
        engine::Vec3 StartPos{};  // world coordinates
        // No constructor takes this, so a sender sets it before publishing.
        bool Spawn3D = false;
    };

    struct DeSpawnStockREvent final : KivCore::REvent {
        DeSpawnStockREvent(StockTypes stock, engine::Transform* targetTransform,
                           FinishedCallback finishedAction)
            : StockType(stock), FinishedAction(std::move(finishedAction)), TargetTransform(targetTransform) {}

        StockTypes StockType;
        FinishedCallback FinishedAction;
        engine::Transform* TargetTransform;
        bool Spawn3D = false;
        // Exempts the pickup from the flight limit on the interface path; the 3D path ignores it.
        bool IsLastParticle = false;
    };

    struct SetDefaultSpawnTargetREvent final : KivCore::REvent {
        SetDefaultSpawnTargetREvent(StockTypes stock, engine::Transform* targetRoot)
            : StockType(stock), TargetRoot(targetRoot) {}

        StockTypes StockType;
        // Null leaves the stock without a counter.
        engine::Transform* TargetRoot;
    };
};

}  // namespace KivExtras
