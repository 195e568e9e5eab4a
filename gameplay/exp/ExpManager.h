#pragma once

#include "core/managers/KManagerBase.h"
#include "engine/scene/Ref.h"

namespace Project {

class ExpPanel;

// Starts the experience bar and writes the experience back to the progress
// record when the game is left.
class ExpManager : public KivCore::KManagerBase {
public:
    engine::Ref<ExpPanel> expPanel;

    static inline engine::Ref<ExpManager> Instance;

    void KAwake() override;
    void KStart() override;
    void OnDisable() override;

private:
    bool _isStageLoaded = false;
};

}  // namespace Project
