#pragma once

#include "core/managers/KManagerBase.h"

namespace KivExtras {

// Loads the balances when the managers start, writes pending earnings at the
// end of a frame (throttled, see StockStatic) and writes the balances when the
// game is left (disabled, paused or out of focus). It has no Instance.
class StockManager : public KivCore::KManagerBase {
public:
    void KStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void OnFocusChanged(bool focused) override;
    void OnPauseChanged(bool paused) override;
    void OnQuit() override;

private:
    // The throttle's clock: the world's unscaled time.
    double Now() const;
};

}  // namespace KivExtras
