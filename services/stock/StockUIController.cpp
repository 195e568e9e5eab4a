/*
 * Shows one counter layout and hides the other, skipping a reference that is not set.
 */
#include "services/stock/StockUIController.h"

namespace KivExtras {

void StockUIController::SetMenu() {
    if (menuLayout) menuLayout->Show();
    if (gameLayout) gameLayout->Hide();
}

void StockUIController::SetGame() {
    if (gameLayout) gameLayout->Show();
    if (menuLayout) menuLayout->Hide();
}

}  // namespace KivExtras
