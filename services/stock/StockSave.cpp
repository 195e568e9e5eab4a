/*
 * Keeps balances as a list keyed by the stock's enum value as an int, searched row by row.
 */
#include "services/stock/StockSave.h"

namespace KivExtras {

void StockSave::SetStockValue(StockTypes stock, float value) {
    int id = static_cast<int>(stock);
    for (auto& row : StocksSaveList) {
        if (row.stockId == id) {
            row.stockValue = value;
            return;
        }
    }
    StocksSaveList.emplace_back(id, value);
}

float StockSave::GetStockValue(StockTypes stock) const {
    int id = static_cast<int>(stock);
    for (const auto& row : StocksSaveList)
        if (row.stockId == id) return row.stockValue;
    // A stock without a row reads as zero, and reading adds no row.
    return 0;
}

}  // namespace KivExtras
