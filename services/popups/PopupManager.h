/*
 * A manager that adds only the singleton claim made on awake.
 */
#pragma once

#include "core/managers/KManagerBase.h"

namespace KivExtras {

class PopupManager : public KivCore::KManagerBase {
public:
    void KAwake() override;
};

}  // namespace KivExtras
