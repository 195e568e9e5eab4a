/*
 * Runs a button's click listeners and its pressed look. Pointer events only change the feedback
 * scale, while a click goes through Click, which refuses when the button is not interactable.
 */
#include "engine/ui/UiButton.h"

#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"

namespace engine {

int UiButton::AddClickListener(Listener listener) {
    // Ids count up and are not reused after a removal, so an old id cannot remove a newer
    // listener.
    int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void UiButton::RemoveClickListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

bool UiButton::Click() {
    if (!IsInteractable()) return false;
    // A listener may add or remove listeners, or destroy the button: run over a copy.
    auto snapshot = listeners_;
    // A listener removed during this click still runs, and one added waits for the next.
    for (auto& [id, listener] : snapshot)
        if (listener) GetWorld().Guard(*this, "click listener", [&] { listener(); });
    return true;
}

void UiButton::SetFeedback(bool pressed) {
    if (UiRect* r = OwnRect()) r->feedbackScale = pressed ? pressScale : 1.0f;
}

void UiButton::OnPointerDown(Vec2) {
    SetFeedback(true);
}

void UiButton::OnPointerUp(Vec2) {
    SetFeedback(false);
}

void UiButton::OnDisable() {
    // A button disabled while held may never get its pointer up, and would come back still shrunk.
    SetFeedback(false);
    UiSelectable::OnDisable();
}

}  // namespace engine
