#pragma once

#include "core/managers/KManagerBase.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Project {

class BallCatalog;

// Hands the ball catalog to BallStatic and owns the object every spawned
// ball hangs under.
class BallManager : public KivCore::KManagerBase {
public:
    static inline engine::Ref<BallManager> Instance;

    const BallCatalog* ballCatalog = nullptr;
    engine::Ref<engine::SceneObject> ballRoot;

    engine::SceneObject* BallRoot() const { return ballRoot.Get(); }

    void KAwake() override;
};

}  // namespace Project
