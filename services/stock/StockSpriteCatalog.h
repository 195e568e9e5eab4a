#pragma once

#include <string>

#include "core/util/SpriteCatalog.h"
#include "services/stock/StockTypes.h"

namespace KivExtras {

// The stock sprites are named "Stock_" + the stock's name (Stock_Coin ...).
class StockSpriteCatalog : public KivCore::SpriteCatalog {
public:
    const std::string* GetStockSprite(StockTypes stock) const;
};

}  // namespace KivExtras
