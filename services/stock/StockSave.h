/*
 * Declares the save record for stock balances: a first-grant flag and a list of id and value rows,
 * both named for JSON.
 */
#pragma once

#include <string>
#include <vector>

#include "core/save/KSaver.h"
#include "engine/io/JsonRecord.h"
#include "services/stock/StockTypes.h"

namespace KivExtras {

struct StockSaveData {
    StockSaveData() = default;
    // SetStockValue builds a new row in place through this constructor.
    StockSaveData(int stockId, float stockValue) : stockId(stockId), stockValue(stockValue) {}

    // Holds the enum's integer value, so renumbering StockTypes would attach saved balances to
    // other stocks.
    int stockId = 0;
    float stockValue = 0;

    ENGINE_JSON_FIELDS(StockSaveData, stockId, stockValue)
};

// The balances, one row per stock. The running tallies are never stored.
class StockSave final : public KivCore::KSaveRecord<StockSave> {
public:
    static constexpr const char* SavePath = "StockSave";

    bool IsFirstTimeStocksGiven = false;
    std::vector<StockSaveData> StocksSaveList;

    std::string GetSavePath() const override { return SavePath; }
    KivCore::SaveTypes GetSaveType() const override { return KivCore::SaveTypes::Global; }

    // Neither writes the file.
    void SetStockValue(StockTypes stock, float value);
    float GetStockValue(StockTypes stock) const;

    ENGINE_JSON_FIELDS(StockSave, IsFirstTimeStocksGiven, StocksSaveList)
};

KIV_SAVE_RECORD(StockSave)

}  // namespace KivExtras
