#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace KivExtras {

// A hand that swipes from one point to another over and over, closed while
// it drags through the middle of the stroke. Runs on game time.
class HandSwipeTutorialUI : public engine::Component {
public:
    static constexpr float kClosedFrom = 0.2f;
    static constexpr float kClosedTo = 0.8f;

    engine::Ref<engine::SceneObject> handTransform;
    engine::Ref<engine::SceneObject> openModel;
    engine::Ref<engine::SceneObject> closeModel;
    engine::Ref<engine::SceneObject> point1;
    engine::Ref<engine::SceneObject> point2;
    float swipeDuration = 1;

    float Timer() const { return _timer; }

    void OnCreate() override;
    void OnFrame() override;

private:
    void ShowClosed(bool closed);

    float _timer = 0;
};

}  // namespace KivExtras
