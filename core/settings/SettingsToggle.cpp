/*
 * Keeps a switch's flag, its two images and its change steps together: a tap calls Activate or
 * DeActivate, which set the flag, swap the images and then run the steps.
 */
#include "core/settings/SettingsToggle.h"

#include "engine/scene/SceneObject.h"

namespace KivCore {

void SettingsToggle::Show(bool active) {
    if (deActiveImage) deActiveImage->Owner().SetActive(!active);
    if (activeImage) activeImage->Owner().SetActive(active);
}

void SettingsToggle::Activate() {
    // Set before the steps run, so a step that reads IsActive sees the new state.
    IsActive = true;
    Show(true);
    // A step may add more steps; those run from the next change on.
    const size_t count = ChangeAction.size();
    for (size_t i = 0; i < count; ++i)
        if (ChangeAction[i]) ChangeAction[i](true);
}

void SettingsToggle::DeActivate() {
    IsActive = false;
    Show(false);
    const size_t count = ChangeAction.size();
    for (size_t i = 0; i < count; ++i)
        if (ChangeAction[i]) ChangeAction[i](false);
}

void SettingsToggle::OnClick() {
    if (IsActive)
        DeActivate();
    else
        Activate();
}

}  // namespace KivCore
