/*
 * Moves a hand between two points in a loop, switching between its open and closed models by eased
 * progress.
 */
#include "services/tutorial/HandSwipeTutorialUI.h"

#include <algorithm>

#include "core/util/EaseHelper.h"
#include "engine/scene/World.h"
#include "services/tutorial/TutorialPlacement.h"

namespace KivExtras {

void HandSwipeTutorialUI::OnCreate() {
    ShowClosed(false);
}

void HandSwipeTutorialUI::ShowClosed(bool closed) {
    if (openModel) openModel->SetActive(!closed);
    if (closeModel) closeModel->SetActive(closed);
}

void HandSwipeTutorialUI::OnFrame() {
    if (!TutorialPlacement::Present(point1) || !TutorialPlacement::Present(point2)) return;
    _timer = std::min(_timer + GetWorld().GetTime().Delta(), swipeDuration);
    // A duration of 0 or less gives 1, which puts the hand at point2 with the open model, since 1
    // is above kClosedTo.
    float e = swipeDuration > 0 ? KivCore::EaseHelper::EaseInOutSine(_timer, swipeDuration) : 1.0f;
    if (handTransform) {
        engine::Vec3 a = TutorialPlacement::TargetPoint(*point1, false);
        engine::Vec3 b = TutorialPlacement::TargetPoint(*point2, false);
        TutorialPlacement::PlaceAt(*handTransform, a + (b - a) * std::clamp(e, 0.0f, 1.0f));
    }
    ShowClosed(e >= kClosedFrom && e <= kClosedTo);
    // Reset only after placing the hand, so the end of the stroke is reached before it restarts.
    if (_timer >= swipeDuration) _timer = 0;
}

}  // namespace KivExtras
