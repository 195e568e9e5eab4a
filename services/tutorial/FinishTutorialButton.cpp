/*
 * Wires a button, assigned or found on the same object, to end the tutorial.
 */
#include "services/tutorial/FinishTutorialButton.h"

#include "services/tutorial/KTutorialManager.h"

namespace KivExtras {

void FinishTutorialButton::OnCreate() {
    if (!button) button = GetComponent<engine::UiButton>();
    if (!button) return;
    button->AddClickListener([] {
        // Looked up at each tap, so a missing manager makes the tap do nothing.
        if (KTutorialManager* manager = KTutorialManager::Instance.Get()) manager->FinishTutorial();
    });
}

}  // namespace KivExtras
