#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "services/stock/StockButtonInfo.h"
#include "services/stock/StockTypes.h"

namespace KivExtras {

// A priced button: shows its price with the stock's inline sprite, is
// interactable only while the price is affordable, and spends it when clicked.
// Its owner builds it once; a second Build adds a second click listener.
class StockButton : public engine::Component {
public:
    engine::Ref<engine::UiButton> button;
    engine::Ref<engine::UiLabel> priceText;
    bool disableSpend = false;  // always clickable, never spends

    std::function<void()> OnClickedAction;
    std::function<void()> OnUpdatedAction;
    StockTypes StockType = StockTypes::Coin;
    int Price = 0;
    std::function<bool()> CanPurchaseConditionFunc;
    // Kept from the build data; the button never calls it.
    std::function<void()> UpdateConditionAction;

    engine::UiButton* Button() const { return button.Get(); }

    void Build(const StockButtonInfo& info);
    void Build(const RPButtonInfo& info);
    void UpdatePrice(int price);
    std::string GetPriceText();
    void CheckButton();
    void Purchase();

private:
    void WritePriceText();
    void ListenForClicks();

    bool _isRpButton = false;
    ReactiveInt* _rp = nullptr;
    std::string _stringBuilder;
};

}  // namespace KivExtras
