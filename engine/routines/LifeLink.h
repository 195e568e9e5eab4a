#pragma once

#include <cstddef>
#include <utility>

#include "engine/scene/SceneObject.h"

namespace engine {

// The object whose destruction ends a routine, a delayed call or a tween. A
// scene object or a component ends its dependants as soon as it is destroyed
// (not only once it is freed at the end of the frame), so their last callbacks
// still find it in one piece. A bare LifeHandle only ends them once freed.
// An empty link (nullptr) never ends anything.
class LifeLink {
public:
    LifeLink() = default;
    LifeLink(std::nullptr_t) {}
    LifeLink(const SceneObject* object)
        : life_(object ? object->Life() : nullptr), object_(object), sceneObject_(object) {}
    LifeLink(const SceneObject& object) : LifeLink(&object) {}
    LifeLink(const Component* component)
        : life_(component ? component->Life() : nullptr), object_(component), component_(component) {}
    LifeLink(const Component& component) : LifeLink(&component) {}
    explicit LifeLink(LifeHandle life) : life_(std::move(life)) {}

    bool Linked() const { return life_ != nullptr; }
    // The linked object is gone or being destroyed.
    bool Ended() const {
        if (!life_) return false;
        if (!life_->alive) return true;
        // A bare LifeHandle names no object: it ends only once freed.
        return object_ && life_->destroying;
    }
    // The linked object's memory is already released: nothing may touch it.
    bool Freed() const { return life_ && !life_->alive; }
    // The token of the object a link names (null for a bare LifeHandle).
    LifeToken* ObjectToken() const { return object_ ? life_.get() : nullptr; }
    // The linked object while it still exists (null for a bare LifeHandle).
    const Object* Target() const { return Freed() ? nullptr : object_; }
    // A name for messages: the scene object's name, or the component owner's.
    const char* Name() const {
        if (Freed()) return "";
        if (sceneObject_) return sceneObject_->Name().c_str();
        if (component_) return component_->Owner().Name().c_str();
        return "";
    }

private:
    LifeHandle life_;
    const Object* object_ = nullptr;
    const SceneObject* sceneObject_ = nullptr;
    const Component* component_ = nullptr;
};

}  // namespace engine
