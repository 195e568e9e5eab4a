/*
 * Ties a button to a price and to the balance that pays it, a stock or a reactive counter
 * depending on which Build runs. Both Builds write the label, attach the click and subscribe to
 * the balance, so that its changes lead to CheckButton, which decides whether the button is
 * interactable. A click runs Purchase, which takes the price and then calls the clicked action.
 */
#include "services/stock/StockButton.h"

#include "core/events/RBuss.h"
#include "core/util/SpriteHelper.h"
#include "services/popups/CombinedAction.h"
#include "services/stock/StockREvents.h"
#include "services/stock/StockStatic.h"

namespace KivExtras {

void StockButton::Build(const StockButtonInfo& info) {
    CombineAction(OnClickedAction, info.onClickedAction);
    CombineAction(OnUpdatedAction, info.onButtonUpdatedAction);
    StockType = info.stockType;
    CombineAction(CanPurchaseConditionFunc, info.canPurchaseConditionFunc);
    CombineAction(UpdateConditionAction, info.updateConditionAction);
    Price = info.price;
    WritePriceText();
    ListenForClicks();
    KivCore::RBuss::OnEvent<StockREvents::StockValueChangedREvent>().TakeUntilDestroy(*this).Subscribe(
        [this](const StockREvents::StockValueChangedREvent& message) {
            if (message.StockType == StockType) CheckButton();
        });
    CheckButton();
}

void StockButton::Build(const RPButtonInfo& info) {
    // Set before the label is written, because GetPriceText picks the suffix by it: a price of 50
    // reads "50$".
    _isRpButton = true;
    CombineAction(OnClickedAction, info.onClickedAction);
    CombineAction(OnUpdatedAction, info.onButtonUpdatedAction);
    Price = info.price;
    _rp = info.rp;
    WritePriceText();
    ListenForClicks();
    // The counter is held by bare pointer, so it must outlive the button's use of it.
    if (_rp) _rp->Subscribe([this](int) { CheckButton(); }).AddTo(*this);
    CheckButton();
}

void StockButton::UpdatePrice(int price) {
    Price = price;
    WritePriceText();
    CheckButton();
}

std::string StockButton::GetPriceText() {
    if (Price <= 0) return "Free";
    _stringBuilder.clear();
    _stringBuilder += std::to_string(Price);
    if (_isRpButton)
        _stringBuilder += "$";
    else
        _stringBuilder +=
            KivCore::SpriteHelper::GetSpriteText(KivCore::SpriteHelper::GetStockSpriteName(StockType));
    return _stringBuilder;
}

void StockButton::CheckButton() {
    engine::UiButton* target = button.Get();
    if (!target) return;
    bool affordable =
        _isRpButton ? (_rp && _rp->Value() >= Price) : StockStatic::CanPurchase(StockType, Price);
    // The extra condition is asked only once the price is covered; disableSpend overrides both.
    if (affordable && CanPurchaseConditionFunc) affordable = CanPurchaseConditionFunc();
    target->SetInteractable(disableSpend || affordable);
    if (OnUpdatedAction) OnUpdatedAction();
}

void StockButton::Purchase() {
    if (Price > 0 && !disableSpend) {
        if (_isRpButton) {
            if (_rp) _rp->SetValue(_rp->Value() - Price);
        } else {
            StockStatic::DecreaseStock(StockType, static_cast<float>(Price));
        }
    }
    // Runs after the spend, and also when a free price or disableSpend skipped it.
    if (OnClickedAction) OnClickedAction();
}

void StockButton::WritePriceText() {
    if (priceText) priceText->SetText(GetPriceText());
}

void StockButton::ListenForClicks() {
    engine::UiButton* target = button.Get();
    if (!target) return;
    // Held as a Ref, so a click arriving after this component is gone does nothing.
    engine::Ref<StockButton> self(this);
    target->AddClickListener([self] {
        if (auto* owner = self.Get()) owner->Purchase();
    });
}

}  // namespace KivExtras
