#pragma once

namespace KivExtras {

// A data asset that does something to a stock when an editor-set trigger fires.
class StockActionBase {
public:
    virtual ~StockActionBase() = default;
    virtual void TriggerAction() = 0;
};

}  // namespace KivExtras
