/*
 * Builds a sprite name from the stock's enum text and looks it up.
 */
#include "services/stock/StockSpriteCatalog.h"

#include "core/util/EnumName.h"

namespace KivExtras {

const std::string* StockSpriteCatalog::GetStockSprite(StockTypes stock) const {
    return GetSprite("Stock_" + KivCore::EnumText(stock));
}

}  // namespace KivExtras
