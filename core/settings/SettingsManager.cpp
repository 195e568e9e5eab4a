/*
 * Sets Instance, finishes the base wake-up, then has the panel, if there is one, load the saved
 * settings.
 */
#include "core/settings/SettingsManager.h"

namespace KivCore {

void SettingsManager::KAwake() {
    Instance = InitSingleton<SettingsManager>();
    KManagerBase::KAwake();
    if (settingsUIController) settingsUIController->LoadSettings();
}

}  // namespace KivCore
