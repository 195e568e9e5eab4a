#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiLabel.h"
#include "services/stock/StockTypes.h"

namespace KivExtras {

// Writes a stock's balance into a label when an editor-set reaction asks.
class StockText : public engine::Component {
public:
    StockTypes targetStockType = StockTypes::Coin;
    engine::Ref<engine::UiLabel> stockTextField;
    std::string prefix;
    std::string suffix;
    bool getRounded = true;
    // Digits after the point, given as "0.00"-style patterns: a run of zeros
    // after the point is the count of decimals.
    std::string floatFormat = "0.00";

    void UpdateText();

private:
    std::string _stringBuilder;
};

}  // namespace KivExtras
