#include "services/stock/IncreaseStockAction.h"

#include "services/stock/StockStatic.h"

namespace KivExtras {

void IncreaseStockAction::TriggerAction() {
    if (increaseAmount < 0) {
        StockStatic::DecreaseStock(stockType, -static_cast<float>(increaseAmount));
    } else if (!useSpawner || spawnCount <= 0) {
        // Without pickups to carry it the grant is paid at once rather than lost.
        StockStatic::IncreaseStock(stockType, static_cast<float>(increaseAmount));
    } else {
        StockStatic::SpawnStock(stockType, spawnCount,
                                static_cast<float>(increaseAmount) / static_cast<float>(spawnCount));
    }
}

}  // namespace KivExtras
