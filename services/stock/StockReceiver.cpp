/*
 * Runs the started reactions on the first frame and, between enable and disable, the change
 * reactions for messages about the target stock.
 */
#include "services/stock/StockReceiver.h"

#include "core/events/RBuss.h"
#include "services/stock/StockREvents.h"

namespace KivExtras {

void StockReceiver::OnFirstFrame() {
    for (auto& reaction : startedEvent)
        if (reaction) reaction();
}

void StockReceiver::OnEnable() {
    // Dropping an earlier subscription first keeps a repeated enable from running the reactions
    // twice per change.
    _stockValueDisposable.Dispose();
    _stockValueDisposable =
        KivCore::RBuss::OnEvent<StockREvents::StockValueChangedREvent>().TakeUntilDestroy(*this).Subscribe(
            [this](const StockREvents::StockValueChangedREvent& message) {
                if (message.StockType != targetStockType) return;
                for (auto& reaction : stockValueChangedEvent)
                    if (reaction) reaction();
            });
}

void StockReceiver::OnDisable() {
    _stockValueDisposable.Dispose();
}

}  // namespace KivExtras
