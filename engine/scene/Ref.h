#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

// Shared by an object and every weak reference to it; cleared when the object
// is freed, so a reference never dangles.
struct LifeToken {
    bool alive = true;
    // Set with the object's own destroying flag: whoever checks many links a
    // frame (tweens, routines) reads this token and not the object.
    bool destroying = false;
    // Tweens whose link names this object: with none, killing the tweens
    // linked to it (done whenever a pooled object is put away) has nothing
    // to look for.
    uint32_t tweenLinks = 0;
};
using LifeHandle = std::shared_ptr<LifeToken>;

// Base of everything that can be weakly referenced (scene objects and components).
class Object {
public:
    Object() : life_(std::make_shared<LifeToken>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->alive = false; }
    const LifeHandle& Life() const { return life_; }

private:
    LifeHandle life_;
};

// A weak reference to an Object: reads null once its target has been freed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            ptr_ = target;
            life_ = static_cast<const Object*>(target)->Life();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

private:
    T* ptr_ = nullptr;
    LifeHandle life_;
};

}  // namespace engine
