/*
 * Declares a manager that adds only a process-wide Instance reference, filled in KAwake.
 */
#pragma once

#include "core/managers/KManagerBase.h"
#include "engine/scene/Ref.h"

namespace KivCore {

class KSceneManager : public KManagerBase {
public:
    static inline engine::Ref<KSceneManager> Instance;

    void KAwake() override;
};

}  // namespace KivCore
