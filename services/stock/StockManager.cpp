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

void StockManager::OnEnable() {
    KManagerBase::OnEnable();
    StockStatic::AddEarningsWriter(1);
}

void StockManager::OnDisable() {
    KManagerBase::OnDisable();
    StockStatic::AddEarningsWriter(-1);
    StockStatic::SaveStocks();
}

void StockManager::OnLateFrame() {
    StockStatic::FlushStocks(false);
}

void StockManager::OnFocusChanged(bool focused) {
    if (!focused) StockStatic::SaveStocks();
}

void StockManager::OnPauseChanged(bool paused) {
    if (paused) StockStatic::FlushStocks(true);
}

void StockManager::OnQuit() {
    StockStatic::FlushStocks(true);
}

}  // namespace KivExtras
