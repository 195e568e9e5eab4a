#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// What hands out subscriptions and wants to hear when one is disposed, so it
// can free the entry.
class SubscriptionSource {
public:
    virtual void SubscriptionEnded() = 0;

protected:
    ~SubscriptionSource() = default;
};

class CompositeSubscription;

// Sits on a subscriber's object and counts how often the object was disabled,
// so a subscription taken until the first disable can tell, at delivery, that
// the disable happened even if the object was enabled again since.
class SubscriptionDisableTrigger : public Component {
public:
    uint32_t DisableCount() const { return disableCount_; }
    void OnDisable() override { ++disableCount_; }

    static SubscriptionDisableTrigger& On(SceneObject& object);

private:
    uint32_t disableCount_ = 0;
};

// What ends a subscription besides an explicit Dispose.
struct SubscriptionTie {
    enum class Kind { ComponentDestroyed, ObjectDestroyed, ObjectDisabled };
    Kind kind;
    Ref<Component> component;
    Ref<SceneObject> object;
    Ref<SubscriptionDisableTrigger> trigger;
    uint32_t disableCount = 0;

    static SubscriptionTie UntilDestroyed(const Component& component);
    static SubscriptionTie UntilDestroyed(const SceneObject& object);
    static SubscriptionTie UntilDisabled(SceneObject& object);
    bool Holds() const;
};

// Shared by a channel's entry and every handle to it. A subscriber tied to an
// engine object reads as ended as soon as that object is destroyed, so its
// handler, which usually captures the object, is never called on a freed one.
struct SubscriptionState {
    bool active = true;
    bool once = false;  // ends after its first delivery
    std::vector<SubscriptionTie> ties;
    SubscriptionSource* source = nullptr;

    bool Alive() const;
};

// Handle of one subscription. Letting it go does not end the subscription
// (subscriptions without a tie live for the process); Dispose does.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<SubscriptionState> state) : state_(std::move(state)) {}

    void Dispose();
    bool IsActive() const { return state_ && state_->Alive(); }

    // Ends the subscription when the component or object is destroyed.
    Subscription& AddTo(const Component& component);
    Subscription& AddTo(const SceneObject& object);
    // Ends it when the collection is disposed.
    Subscription& AddTo(CompositeSubscription& collection);

private:
    std::shared_ptr<SubscriptionState> state_;
};

// A collection of handles disposed together. It also disposes them when it is
// destroyed, since the subscriber that owns it is usually what the handlers use.
class CompositeSubscription {
public:
    CompositeSubscription() = default;
    CompositeSubscription(const CompositeSubscription&) = delete;
    CompositeSubscription& operator=(const CompositeSubscription&) = delete;
    ~CompositeSubscription() { Dispose(); }

    void Add(Subscription subscription) { items_.push_back(std::move(subscription)); }
    void Dispose();
    size_t Count() const { return items_.size(); }

private:
    std::vector<Subscription> items_;
};

}  // namespace engine
