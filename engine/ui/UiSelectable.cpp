/*
 * Decides whether a control may react and holds its pressed state.
 */
#include "engine/ui/UiSelectable.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace engine {

bool UiSelectable::IsInteractable() const {
    if (!interactable_ || !IsActiveAndEnabled()) return false;
    // Starts at the control's own object, so a group there counts too; disabled groups are
    // ignored.
    for (const SceneObject* o = &Owner(); o; o = o->Parent())
        for (UiGroup* g : o->GetComponents<UiGroup>())
            if (g->Enabled() && !g->interactable) return false;
    return true;
}

void UiSelectable::OnDisable() {
    // Otherwise a control disabled mid-press would still read as pressed when enabled again.
    pressed_ = false;
}

UiRect* UiSelectable::OwnRect() const {
    return GetComponent<UiRect>();
}

void UiSelectable::SetPressed(bool pressed) {
    pressed_ = pressed;
}

}  // namespace engine
