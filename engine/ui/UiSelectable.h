#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace engine {

class UiRect;

// Base of the UI controls the pointer operates. Positions are canvas units.
class UiSelectable : public Component {
public:
    Color disabledTint{0.55f, 0.55f, 0.55f, 1.0f};  // multiplies the whole control while not interactable

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // Interactable, enabled, active, and no group above switches it off.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    virtual void OnPointerDown(Vec2 /*canvasPoint*/) {}
    virtual void OnDrag(Vec2 /*canvasPoint*/) {}
    virtual void OnPointerUp(Vec2 /*canvasPoint*/) {}
    virtual void OnClick() {}
    void OnDisable() override;

protected:
    UiRect* OwnRect() const;

private:
    friend class UiSystem;
    void SetPressed(bool pressed);
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine
