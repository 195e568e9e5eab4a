#pragma once

#include <functional>
#include <type_traits>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"

namespace KivExtras {

// What the trigger and the collision detector share: typed enter and exit
// callbacks for the T found on the rigidbody of the touching collider, an
// optional invulnerability window after each accepted enter, and an exit for
// the last target when the detector is switched off with it still inside.
template <class T>
class DetectorCore : public engine::Component {
    static_assert(std::is_base_of_v<engine::Component, T>, "detectors react to components");

public:
    static constexpr float kDefaultIFrameDuration = 0.1f;

    bool useIFrame = false;
    float iFrameDuration = kDefaultIFrameDuration;
    std::function<void(T*)> EnterAction;
    std::function<void(T*)> ExitAction;

    virtual void ApplyTriggerEnter(T* target) {
        if (_iFrameActive) return;  // dropped; no exit will pair with it
        if (useIFrame) {
            _iFrameActive = true;
            // Game time, so the window stands still while the game is paused.
            engine::Ref<DetectorCore> self = this;
            _iFrameTween = GetWorld().template Get<engine::TweenSystem>().DelayedCall(iFrameDuration, [self] {
                if (self) self->_iFrameActive = false;
            });
        }
        if (EnterAction) EnterAction(target);
        _isExit = false;
        _lastTarget = target;
    }

    virtual void ApplyTriggerExit(T* target) {
        _isExit = true;
        if (ExitAction) ExitAction(target);
    }

    // Before any enter there is no target to leave, and a target that has
    // been destroyed meanwhile cannot be handed out: both send nothing.
    void OnDisable() override {
        if (_isExit) return;
        if (T* last = _lastTarget.Get()) ApplyTriggerExit(last);
    }

    bool IFrameActive() const { return _iFrameActive; }

protected:
    DetectorCore() = default;

    // The T on the rigidbody that owns the other collider, or none.
    static T* TargetOf(const engine::Collider* other) {
        if (!other) return nullptr;
        engine::RigidBody* body = other->AttachedBody();
        return body ? body->template GetComponent<T>() : nullptr;
    }
    void Enter(const engine::Collider* other) {
        if (T* t = TargetOf(other)) ApplyTriggerEnter(t);
    }
    void Exit(const engine::Collider* other) {
        if (T* t = TargetOf(other)) ApplyTriggerExit(t);
    }

private:
    bool _iFrameActive = false;
    engine::TweenHandle _iFrameTween;
    bool _isExit = false;
    engine::Ref<T> _lastTarget;
};

}  // namespace KivExtras
