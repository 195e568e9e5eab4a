#pragma once

#include "core/managers/KManagerBase.h"
#include "core/settings/SettingsUIController.h"
#include "engine/scene/Ref.h"

namespace KivCore {

// Applies the saved settings at start-up through the scene's settings panel.
class SettingsManager : public KManagerBase {
public:
    engine::Ref<SettingsUIController> settingsUIController;

    static inline engine::Ref<SettingsManager> Instance;

    void KAwake() override;
    void KStart() override { KManagerBase::KStart(); }
};

// The settings' facade; it has nothing to offer yet.
class SettingsStatic {};

}  // namespace KivCore
