#pragma once

#include <vector>

#include "engine/routines/RoutineSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenHandle.h"

namespace Project {

class BoosterBase;

// The balloon that flies back and forth along a path carrying one booster at
// a time, the boosters taking turns from a random start. Left alone it goes
// away after a while; an activated booster rides along until its period ends.
class BalloonBoosterController : public engine::Component {
public:
    static constexpr float kLegSeconds = 3.0f;
    static constexpr float kRecallSeconds = 0.5f;
    static constexpr int kCallMinSeconds = 5, kCallMaxSeconds = 9;    // both included
    static constexpr int kStayMinSeconds = 20, kStayMaxSeconds = 29;  // both included

    std::vector<engine::Ref<BoosterBase>> boosterList;
    std::vector<engine::Ref<engine::SceneObject>> movePath;
    engine::Ref<engine::SceneObject> moveRoot;

    engine::Ref<BoosterBase> SelectedBooster;
    engine::Sequence _seq;
    bool _isBoosterActivated = false;
    engine::TweenHandle _delayTween;
    int _boosterIndex = 0;

    // With no boosters the balloon never comes.
    void Build();
    void SelectRandomBooster();
    void StartMove();
    void Recall();
    void CallBooster();
    void DisableAll();

    bool IsRecalling() const { return _recallTween.IsActive(); }

private:
    void SetMoveRootActive(bool active);
    engine::TweenHandle _recallTween;
    engine::RoutineHandle _callHandle;
};

}  // namespace Project
