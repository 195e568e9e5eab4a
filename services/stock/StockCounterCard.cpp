#include "services/stock/StockCounterCard.h"

#include <string>

#include "core/events/RBuss.h"
#include "core/util/NumberHelper.h"
#include "engine/tween/Tweens.h"
#include "services/stock/StockREvents.h"
#include "services/stock/StockStatic.h"

namespace KivExtras {

void StockCounterCard::Build() {
    _disposable.Dispose();
    _disposable =
        KivCore::RBuss::OnEvent<StockREvents::StockValueChangedREvent>().TakeUntilDestroy(*this).Subscribe(
            [this](const StockREvents::StockValueChangedREvent& message) {
                if (message.StockType == stockType) UpdateStockCounter();
            });
    if (useCustomImage || !stockSpriteCatalog || !stockImage) return;
    if (const std::string* sprite = stockSpriteCatalog->GetStockSprite(stockType))
        stockImage->SetSprite(*sprite);
}

void StockCounterCard::UpdateStockCounter() {
    Punch();
    if (!counterTextField) return;
    int rounded = StockStatic::GetStockRounded(stockType);
    counterTextField->SetText(convertToDigit
                                  ? KivCore::NumberHelper::ToAbbreviate(KivCore::Decimal(rounded), false)
                                  : std::to_string(rounded));
}

void StockCounterCard::Punch() {
    // Completing the running punch first puts the scale back to 1, so quick
    // changes never leave the card enlarged.
    _updateTween.Kill(true);
    engine::SceneObject* root = scaleRoot.Get();
    if (!root) return;
    // Linked to the root, the tween never outlives it, so the callback may hold
    // it plainly (and fit the callback's own room).
    _updateTween = engine::Tweens::PunchScale(root->GetTransform(), {0.25f, 0.25f, 0.25f}, 0.25f, 1, 0.1f)
                       .SetLink(engine::LifeLink(root))
                       .OnComplete([root] {
                           root->GetTransform().SetLocalScale({1, 1, 1});
                       });
}

}  // namespace KivExtras
