#pragma once

#include "core/managers/KManagerBase.h"

namespace KivExtras {

// Loads the balances when the managers start and writes them when the game is
// left (disabled or out of focus). It has no Instance.
class StockManager : public KivCore::KManagerBase {
public:
    void KStart() override;
    void OnDisable() override;
    void OnFocusChanged(bool focused) override;
};

}  // namespace KivExtras
