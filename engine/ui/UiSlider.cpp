/*
 * Holds a value from 0 to 1 and shows it by moving the anchors of a fill and a handle. A drag
 * becomes a fraction of the track and goes through SetValue, which updates the visuals before it
 * notifies listeners.
 */
#include "engine/ui/UiSlider.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"

namespace engine {

void UiSlider::SetValueWithoutNotify(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    UpdateVisuals();
}

void UiSlider::SetValue(float value) {
    float before = value_;
    SetValueWithoutNotify(value);
    // Dragging on past an end clamps to the same value and stays silent.
    if (value_ == before) return;
    // The copy keeps the loop valid if a listener adds or removes listeners.
    auto snapshot = listeners_;
    for (auto& [id, listener] : snapshot)
        if (listener) GetWorld().Guard(*this, "value listener", [&] { listener(value_); });
}

int UiSlider::AddValueChangedListener(Listener listener) {
    int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void UiSlider::OnDrag(Vec2 canvasPoint) {
    if (!draggable) return;
    Rect area;
    UiRect* track = nullptr;
    // The fill's parent is the track, because the fill's anchors are fractions of it; the fill
    // itself resizes with the value.
    if (UiRect* fill = fillRect.Get())
        if (SceneObject* parent = fill->Owner().Parent()) track = parent->GetComponent<UiRect>();
    if (!track) track = OwnRect();
    if (!track) return;
    area = track->CanvasRect();
    // On a track from x = 100 with width 400, a point at 200 gives 0.25. A track without extent
    // gives 0 rather than dividing by zero.
    float t = direction == Direction::LeftToRight
                  ? (area.width > 0 ? (canvasPoint.x - area.x) / area.width : 0)
                  : (area.height > 0 ? (canvasPoint.y - area.y) / area.height : 0);
    SetValue(t);
}

// Touches only the anchors along the slider's direction, leaving the cross axis as laid out.
void UiSlider::UpdateVisuals() {
    bool horizontal = direction == Direction::LeftToRight;
    if (UiRect* fill = fillRect.Get()) {
        if (horizontal) {
            fill->anchorMin.x = 0;
            fill->anchorMax.x = value_;
        } else {
            fill->anchorMin.y = 0;
            fill->anchorMax.y = value_;
        }
    }
    if (UiRect* handle = handleRect.Get()) {
        if (horizontal)
            handle->anchorMin.x = handle->anchorMax.x = value_;
        else
            handle->anchorMin.y = handle->anchorMax.y = value_;
    }
}

}  // namespace engine
