#pragma once

#include "core/managers/KManagerBase.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace KivExtras {

// Gives pools a common parent for their objects.
class PoolManager : public KivCore::KManagerBase {
public:
    static inline engine::Ref<PoolManager> Instance;

    engine::Ref<engine::SceneObject> poolRoot;
    engine::SceneObject* PoolRoot() const { return poolRoot.Get(); }

    void KAwake() override;
};

}  // namespace KivExtras
