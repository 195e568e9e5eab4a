/*
 * Keeps an on/off state, its checkmark and its listeners in step: the state and the mark change
 * first, then listeners hear of a real change.
 */
#include "engine/ui/UiToggle.h"

#include "engine/scene/World.h"

namespace engine {

void UiToggle::OnCreate() {
    UpdateVisuals();
}

void UiToggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    UpdateVisuals();
}

void UiToggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    // Listeners run from a copy, so one that adds or clears listeners does not disturb this loop.
    auto snapshot = listeners_;
    for (auto& [id, listener] : snapshot)
        if (listener) GetWorld().Guard(*this, "value listener", [&] { listener(isOn_); });
}

int UiToggle::AddValueChangedListener(Listener listener) {
    int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

bool UiToggle::Click() {
    if (!IsInteractable()) return false;
    SetIsOn(!isOn_);
    return true;
}

void UiToggle::UpdateVisuals() {
    if (SceneObject* mark = checkmark.Get()) mark->SetActive(isOn_);
}

}  // namespace engine
