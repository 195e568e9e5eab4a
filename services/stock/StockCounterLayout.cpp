/*
 * Toggles the root object; Show also walks the dictionary and hands the spawner each filled
 * entry's card transform, skipping entries without a card.
 */
#include "services/stock/StockCounterLayout.h"

#include "services/stock/StockSpawnerStatic.h"

namespace KivExtras {

void StockCounterLayout::Show() {
    if (root) root->SetActive(true);
    for (const auto& pair : stockCounterCardDictMenu.keyValuePairs)
        if (pair && pair->value)
            StockSpawnerStatic::SetStockMoveRoot(pair->key, &pair->value->GetTransform());
}

void StockCounterLayout::Hide() {
    if (root) root->SetActive(false);
}

}  // namespace KivExtras
