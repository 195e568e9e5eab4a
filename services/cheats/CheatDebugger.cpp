/*
 * Mirrors the cheat events in one flag, set by enable and cleared by disable. Both subscriptions
 * are tied to the component's destruction, because their handlers hold a bare pointer.
 */
#include "services/cheats/CheatDebugger.h"

#include "core/events/RBuss.h"
#include "services/cheats/CheatREvents.h"

namespace KivExtras {

void CheatDebugger::OnCreate() {
    KivCore::RBuss::OnEvent<CheatREvents::EnableCheatREvent>().TakeUntilDestroy(*this).Subscribe(
        [this](const CheatREvents::EnableCheatREvent&) { _isCheatActive = true; });
    KivCore::RBuss::OnEvent<CheatREvents::DisableCheatREvent>().TakeUntilDestroy(*this).Subscribe(
        [this](const CheatREvents::DisableCheatREvent&) { _isCheatActive = false; });
}

}  // namespace KivExtras
