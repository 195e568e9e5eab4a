#include "services/stock/StockManager.h"

#include "core/save/KSaver.h"
#include "services/stock/StockSave.h"
#include "services/stock/StockStatic.h"

namespace KivExtras {

void StockManager::KStart() {
    KManagerBase::KStart();
    StockStatic::InitStocks();
    // In memory only: the flag reaches the file with the next write.
    auto& record = KivCore::KSaver::GetSaveData<StockSave>();
    if (!record.IsFirstTimeStocksGiven) record.IsFirstTimeStocksGiven = true;
}

void StockManager::OnDisable() {
    KManagerBase::OnDisable();
    StockStatic::SaveStocks();
}

void StockManager::OnFocusChanged(bool focused) {
    if (!focused) StockStatic::SaveStocks();
}

}  // namespace KivExtras
