/*
 * Keeps a label in step with one stock's balance through a change-message subscription. Build, run
 * on creation, replaces that subscription and sets the icon, while the first frame writes the
 * initial text. Later messages for the same stock rewrite the text and replay the punch.
 */
#pragma once

#include "core/events/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "services/stock/StockSpriteCatalog.h"
#include "services/stock/StockTypes.h"

namespace KivExtras {

// Shows one stock's rounded balance and gives a short punch on every change.
class StockCounterCard : public engine::Component {
public:
    engine::Ref<engine::UiLabel> counterTextField;
    engine::Ref<engine::SceneObject> scaleRoot;
    StockTypes stockType = StockTypes::Coin;
    bool convertToDigit = false;  // 1.23K style instead of the plain integer
    // When true, Build leaves the image's own sprite alone and ignores the catalog.
    bool useCustomImage = false;
    const StockSpriteCatalog* stockSpriteCatalog = nullptr;
    engine::Ref<engine::UiImage> stockImage;

    engine::UiLabel* CounterTextField() const { return counterTextField.Get(); }

    void OnCreate() override { Build(); }
    void OnFirstFrame() override { UpdateStockCounter(); }

    void Build();
    void UpdateStockCounter();
    void Punch();
    // Ends the updates until Build subscribes again.
    void Dispose() { _disposable.Dispose(); }

private:
    engine::TweenHandle _updateTween;
    KivCore::Subscription _disposable;
};

}  // namespace KivExtras
