/*
 * Turns static calls into messages on RBuss, so a caller needs no pointer to whatever spawns the
 * pickups. No state is kept here and nothing is returned; the finishedAction moved into a request
 * is the one thing that can report back to the caller. Plain requests are published as
 * temporaries, while those that need a flag are built first, completed and then published.
 */
#include "services/stock/StockSpawnerStatic.h"

#include <utility>

#include "core/events/RBuss.h"

namespace KivExtras {

using KivCore::RBuss;
using Events = StockSpawnerREvents;

void StockSpawnerStatic::SetStockMoveRoot(StockTypes stock, engine::Transform* targetRoot) {
    RBuss::Publish(Events::SetDefaultSpawnTargetREvent(stock, targetRoot));
}

void StockSpawnerStatic::SpawnStock(StockTypes stock, FinishedCallback finishedAction) {
    RBuss::Publish(Events::SpawnStockREvent(stock, std::move(finishedAction)));
}

void StockSpawnerStatic::SpawnStock(StockTypes stock, engine::Vec3 startPos,
                                    FinishedCallback finishedAction) {
    RBuss::Publish(Events::SpawnStockREvent(stock, startPos, std::move(finishedAction)));
}

void StockSpawnerStatic::SpawnStock3D(StockTypes stock, FinishedCallback finishedAction) {
    // The constructor takes no 3D flag, so the request is a named object and Spawn3D is set before
    // Publish sees it.
    Events::SpawnStockREvent request(stock, std::move(finishedAction));
    request.Spawn3D = true;
    RBuss::Publish(request);
}

void StockSpawnerStatic::SpawnStock3D(StockTypes stock, engine::Vec3 startPos,
                                      FinishedCallback finishedAction) {
    Events::SpawnStockREvent request(stock, startPos, std::move(finishedAction));
    request.Spawn3D = true;
    RBuss::Publish(request);
}

void StockSpawnerStatic::DeSpawnStock(StockTypes stock, engine::Transform* targetRoot,
                                      FinishedCallback finishedAction, bool isLastParticle) {
    Events::DeSpawnStockREvent request(stock, targetRoot, std::move(finishedAction));
    request.IsLastParticle = isLastParticle;
    RBuss::Publish(request);
}

// Unlike DeSpawnStock, this leaves IsLastParticle at the event's own default.
void StockSpawnerStatic::DeSpawnStock3D(StockTypes stock, engine::Transform* targetRoot,
                                        FinishedCallback finishedAction) {
    Events::DeSpawnStockREvent request(stock, targetRoot, std::move(finishedAction));
    request.Spawn3D = true;
    RBuss::Publish(request);
}

}  // namespace KivExtras
