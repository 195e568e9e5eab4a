#include "services/tutorial/TutorialHandUIMover.h"

#include <algorithm>

#include "core/util/EaseHelper.h"
#include "engine/scene/World.h"
#include "services/tutorial/TutorialPlacement.h"

namespace KivExtras {

void TutorialHandUIMover::Build(engine::SceneObject* from, engine::SceneObject* to, bool useUI) {
    _pos = from;
    _target = to;
    _useUI = useUI;
    _timer = 0;
    _moveIndex = 0;
    // Starts on the converted point as every later frame does, so the first
    // drawn frame does not show the hand at the raw world position.
    Place();
}

void TutorialHandUIMover::OnFrame() {
    if (!TutorialPlacement::Present(_pos) || !TutorialPlacement::Present(_target) || !handObj) return;
    _timer = std::min(_timer + GetWorld().GetTime().UnscaledDelta(), _animDuration);
    Place();
    if (_timer >= _animDuration) {
        _timer = 0;
        _moveIndex = _moveIndex == 0 ? 1 : 0;
    }
}

void TutorialHandUIMover::Place() {
    if (!TutorialPlacement::Present(_pos) || !TutorialPlacement::Present(_target) || !handObj) return;
    engine::Vec3 a = TutorialPlacement::TargetPoint(*_pos, _useUI);
    engine::Vec3 b = TutorialPlacement::TargetPoint(*_target, _useUI);
    float t = _animDuration > 0 ? KivCore::EaseHelper::EaseInOutSine(_timer, _animDuration) : 1.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    engine::Vec3 at = _moveIndex == 0 ? a + (b - a) * t : b + (a - b) * t;
    TutorialPlacement::PlaceAt(*handObj, at);
}

}  // namespace KivExtras
