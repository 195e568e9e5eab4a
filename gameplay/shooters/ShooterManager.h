#pragma once

#include "core/managers/KManagerBase.h"
#include "engine/scene/Ref.h"
#include "services/popups/PopupDisplay.h"

namespace Project {

class ShooterCatalog;
class ShooterRewardController;

// Wires the shooter catalog into the facade and opens the merge offer after
// each new highest merge from mergePopupStartLevel up.
class ShooterManager : public KivCore::KManagerBase {
public:
    static inline engine::Ref<ShooterManager> Instance;

    const ShooterCatalog* shooterCatalog = nullptr;
    const KivExtras::PopupDataDisplay* mergedPopup = nullptr;
    int mergePopupStartLevel = 4;
    engine::Ref<ShooterRewardController> rewardController;  // the gift timer, started with the manager

    void KAwake() override;
    void KStart() override;
    // The offer for a merged shooter of that level; nothing below the start
    // level or at a level already offered.
    void OnShooterMerged(int level);
};

}  // namespace Project
