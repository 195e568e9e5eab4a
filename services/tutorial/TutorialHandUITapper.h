#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace KivExtras {

// A tapping hand that follows one target. The tapping motion is the model's
// own animation; this only keeps the model over the target.
class TutorialHandUITapper : public engine::Component {
public:
    engine::Ref<engine::SceneObject> modelRoot;

    // With useUI, a world target is followed on the screen through the main
    // camera; interface targets are always followed where they are drawn.
    void Build(engine::SceneObject* target, bool useUI);

    engine::SceneObject* Target() const { return _targetPos.Get(); }
    bool UseUI() const { return _useUI; }

    void OnFrame() override;

private:
    void Follow();

    engine::Ref<engine::SceneObject> _targetPos;
    bool _useUI = false;
};

}  // namespace KivExtras
