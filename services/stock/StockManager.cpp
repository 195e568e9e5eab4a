/*
 * Turns lifecycle callbacks into StockStatic calls. Enable and disable add and remove one earnings
 * writer, so they must stay paired. The frame-end flush passes false, pause and quit pass true,
 * and losing focus or being disabled calls SaveStocks instead.
 */
#include "services/stock/StockManager.h"

#include "core/save/KSaver.h"
#include "engine/scene/World.h"
#include "services/stock/StockSave.h"
#include "services/stock/StockStatic.h"

namespace KivExtras {

double StockManager::Now() const {
    // Unscaled time keeps the clock running while the time scale is zero.
    return GetWorld().GetTime().UnscaledNow();
}

void StockManager::KStart() {
    KManagerBase::KStart();
    // Runs before the flag below is set, so it still meets the loaded value.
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
    StockStatic::FlushStocks(false, Now());
}

void StockManager::OnFocusChanged(bool focused) {
    if (!focused) StockStatic::SaveStocks();
}

void StockManager::OnPauseChanged(bool paused) {
    if (paused) StockStatic::FlushStocks(true, Now());
}

void StockManager::OnQuit() {
    StockStatic::FlushStocks(true, Now());
}

}  // namespace KivExtras
