#pragma once

#include "core/managers/KManagerBase.h"
#include "engine/scene/Ref.h"

namespace KivCore {

// Sets the frame rate and the tween room for the whole game.
class CoreManager : public KManagerBase {
public:
    static constexpr int kTargetFrameRate = 60;
    static constexpr int kTweenCapacity = 300;
    static constexpr int kSequenceCapacity = 100;

    static inline engine::Ref<CoreManager> Instance;

    void KAwake() override;
};

}  // namespace KivCore
