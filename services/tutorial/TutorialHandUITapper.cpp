#include "services/tutorial/TutorialHandUITapper.h"

#include "services/tutorial/TutorialPlacement.h"

namespace KivExtras {

void TutorialHandUITapper::Build(engine::SceneObject* target, bool useUI) {
    if (modelRoot) modelRoot->SetActive(true);
    _targetPos = target;
    _useUI = useUI;
    // Placed now, so the first drawn frame already shows the hand on target.
    Follow();
}

void TutorialHandUITapper::OnFrame() {
    Follow();
}

void TutorialHandUITapper::Follow() {
    // A target that is gone leaves the hand where it was last placed.
    if (!TutorialPlacement::Present(_targetPos) || !modelRoot) return;
    TutorialPlacement::PlaceAt(*modelRoot, TutorialPlacement::TargetPoint(*_targetPos, _useUI));
}

}  // namespace KivExtras
