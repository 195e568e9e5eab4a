#pragma once

#include "engine/io/JsonRecord.h"
#include "services/stock/StockActionBase.h"
#include "services/stock/StockTypes.h"

namespace KivExtras {

// Grants (or, for a negative amount, takes at once) a fixed amount of a stock.
class IncreaseStockAction : public StockActionBase {
public:
    StockTypes stockType = StockTypes::Coin;
    int increaseAmount = 0;
    bool useSpawner = false;
    int spawnCount = 10;

    void TriggerAction() override;

    ENGINE_JSON_FIELDS(IncreaseStockAction, stockType, increaseAmount, useSpawner, spawnCount)
};

}  // namespace KivExtras
