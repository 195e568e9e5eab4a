#pragma once

#include <functional>
#include <vector>

#include "core/events/Subscription.h"
#include "engine/scene/Component.h"
#include "services/stock/StockTypes.h"

namespace KivExtras {

// Relays the change messages of one stock to editor-set reactions while enabled.
class StockReceiver : public engine::Component {
public:
    StockTypes targetStockType = StockTypes::Coin;
    std::vector<std::function<void()>> stockValueChangedEvent;
    std::vector<std::function<void()>> startedEvent;

    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    KivCore::Subscription _stockValueDisposable;
};

}  // namespace KivExtras
