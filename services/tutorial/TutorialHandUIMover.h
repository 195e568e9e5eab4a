#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace KivExtras {

// A hand that glides from one object to another and back, for as long as it
// exists, on real time (it moves while the game is paused).
class TutorialHandUIMover : public engine::Component {
public:
    engine::Ref<engine::SceneObject> handObj;
    float _animDuration = 1;

    // With useUI, world objects are followed on the screen through the main
    // camera, every frame, so the hand keeps up with moving targets.
    void Build(engine::SceneObject* from, engine::SceneObject* to, bool useUI);

    float Timer() const { return _timer; }
    int MoveIndex() const { return _moveIndex; }

    void OnFrame() override;

private:
    void Place();

    float _timer = 0;
    engine::Ref<engine::SceneObject> _pos;
    engine::Ref<engine::SceneObject> _target;
    bool _useUI = false;
    int _moveIndex = 0;
};

}  // namespace KivExtras
