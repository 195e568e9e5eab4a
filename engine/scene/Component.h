#pragma once

#include <cstdint>

#include "engine/scene/Ref.h"

namespace engine {

class SceneObject;
class Transform;
class World;
class Collider;
struct Collision;

// Behaviour attached to a scene object. The world calls the hooks below at
// fixed moments; each is empty here. An exception thrown by one hook is logged
// by the world and the other components still run.
class Component : public Object {
public:
    ~Component() override = default;

    SceneObject& Owner() const { return *owner_; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const;
    bool IsDestroying() const { return destroying_; }

    template <class T>
    T* GetComponent() const;

    // Once, when the object first becomes active (for a template clone: after
    // the whole tree is built, before Instantiate returns).
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Before the first frame hook after the component was first enabled.
    virtual void OnFirstFrame() {}
    // The three per-tick hooks: a component that does not override one is
    // dropped from that hook's list the first time it is called, so ticks walk
    // only the components that do work in them. Overrides need not call these.
    virtual void OnFrame() { skippedHooks_ |= kFrameHook; }
    virtual void OnPhysicsStep() { skippedHooks_ |= kPhysicsHook; }
    virtual void OnLateFrame() { skippedHooks_ |= kLateHook; }
    virtual void OnDisable() {}
    // At the end of the frame in which the component or its object was destroyed.
    virtual void OnDestroyed() {}
    // Contact hooks: as with the tick hooks, a component that does not
    // override one is not offered that kind of contact again.
    virtual void OnTriggerEntered(Collider& /*other*/) { skippedContacts_ |= kTriggerEnter; }
    virtual void OnCollisionEntered(const Collision& /*collision*/) { skippedContacts_ |= kCollisionEnter; }
    virtual void OnTriggerExited(Collider& /*other*/) { skippedContacts_ |= kTriggerExit; }
    virtual void OnCollisionExited(const Collision& /*collision*/) { skippedContacts_ |= kCollisionExit; }
    // False once the hook for this kind of contact was found not overridden.
    bool HandlesContact(bool trigger, bool begin) const {
        return !(skippedContacts_ & ContactBit(trigger, begin));
    }
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnPauseChanged(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class SceneObject;
    friend class World;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroying_ = false;
    static constexpr uint8_t kPhysicsHook = 1 << 1, kFrameHook = 1 << 2, kLateHook = 1 << 3;
    uint8_t skippedHooks_ = 0;
    static constexpr uint8_t kTriggerEnter = 1 << 0, kTriggerExit = 1 << 1, kCollisionEnter = 1 << 2,
                             kCollisionExit = 1 << 3;
    static constexpr uint8_t ContactBit(bool trigger, bool begin) {
        return trigger ? (begin ? kTriggerEnter : kTriggerExit) : (begin ? kCollisionEnter : kCollisionExit);
    }
    uint8_t skippedContacts_ = 0;
    // Index in each of the world's tick lists (all running, physics, frame, late).
    int32_t slots_[4] = {-1, -1, -1, -1};
};

}  // namespace engine
