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
    virtual void OnFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    // At the end of the frame in which the component or its object was destroyed.
    virtual void OnDestroyed() {}
    virtual void OnTriggerEntered(Collider& /*other*/) {}
    virtual void OnCollisionEntered(const Collision& /*collision*/) {}
    virtual void OnTriggerExited(Collider& /*other*/) {}
    virtual void OnCollisionExited(const Collision& /*collision*/) {}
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
    int32_t slot_ = -1;  // index in the world's list of running components
};

}  // namespace engine
