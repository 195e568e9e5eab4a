#pragma once

#include <functional>

#include "services/stock/ReactiveInt.h"
#include "services/stock/StockTypes.h"

namespace KivExtras {

// What the owner of a stock-priced button gives it.
struct StockButtonInfo {
    std::function<void()> onClickedAction;
    std::function<void()> onButtonUpdatedAction;
    StockTypes stockType = StockTypes::Coin;
    std::function<bool()> canPurchaseConditionFunc;
    std::function<void()> updateConditionAction;
    int price = 0;
};

// The same for a button priced in a reactive counter (shown with "$").
struct RPButtonInfo {
    std::function<void()> onClickedAction;
    std::function<void()> onButtonUpdatedAction;
    ReactiveInt* rp = nullptr;
    int price = 0;
};

}  // namespace KivExtras
