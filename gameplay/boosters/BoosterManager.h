#pragma once

#include "core/managers/KManagerBase.h"
#include "engine/scene/Ref.h"

namespace Project {

class BalloonBoosterController;
class BoosterPanel;

// Starts the booster balloon and keeps the booster list view hidden.
class BoosterManager : public KivCore::KManagerBase {
public:
    static inline engine::Ref<BoosterManager> Instance;

    engine::Ref<BoosterPanel> boosterPanel;
    engine::Ref<BalloonBoosterController> balloonBooster;

    void KAwake() override;
    void KStart() override;
};

}  // namespace Project
