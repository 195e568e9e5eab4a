#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/UiSelectable.h"

namespace engine {

class UiRect;

// A value 0..1 shown by a fill rectangle stretched to the value and an
// optional handle at it; dragging sets the value from the pointer's place along
// the fill's parent rectangle (or the slider's own).
class UiSlider : public UiSelectable {
public:
    enum class Direction { LeftToRight, BottomToTop };
    using Listener = std::function<void(float)>;

    Ref<UiRect> fillRect;
    Ref<UiRect> handleRect;
    Direction direction = Direction::LeftToRight;
    bool draggable = true;

    float Value() const { return value_; }
    // Clamps to 0..1; listeners hear of a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    int AddValueChangedListener(Listener listener);
    void RemoveAllValueChangedListeners() { listeners_.clear(); }

    void OnCreate() override { UpdateVisuals(); }
    void OnPointerDown(Vec2 canvasPoint) override { OnDrag(canvasPoint); }
    void OnDrag(Vec2 canvasPoint) override;

private:
    void UpdateVisuals();
    float value_ = 0;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
