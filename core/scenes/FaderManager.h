#pragma once

#include "core/managers/KManagerBase.h"
#include "core/scenes/CoverAnimator.h"
#include "core/scenes/FaderTypes.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace KivCore {

// Owns the full-screen cover and its animator; plays a short reveal when started.
class FaderManager : public KManagerBase {
public:
    engine::Ref<CoverAnimator> faderAnimator;
    engine::Ref<engine::SceneObject> faderRoot;

    static inline engine::Ref<KivCore::FaderManager> Instance;

    CoverAnimator* FaderAnimator() const { return faderAnimator.Get(); }
    engine::SceneObject* FaderRoot() const { return faderRoot.Get(); }

    void KAwake() override;
    void KStart() override;
    // Shows only the layer of this fader type.
    void SetFaderLayer(FaderTypes faderType);
};

}  // namespace KivCore
