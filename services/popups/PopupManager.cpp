/*
 * Claims the singleton first, then runs the base class's awake step.
 */
#include "services/popups/PopupManager.h"

namespace KivExtras {

void PopupManager::KAwake() {
    (void)InitSingleton<PopupManager>();
    KManagerBase::KAwake();
}

}  // namespace KivExtras
