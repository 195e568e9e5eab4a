/*
 * Decides whether a subscription still counts as live. Liveness is worked out on demand: a source
 * such as ReactiveProperty asks Alive(), which checks the active flag and then the ties. A broken
 * tie therefore notifies nobody, while Dispose clears the flag and tells the source at once.
 */
#include "engine/reactive/Subscription.h"

namespace engine {

SubscriptionDisableTrigger& SubscriptionDisableTrigger::On(SceneObject& object) {
    if (auto* existing = object.GetComponent<SubscriptionDisableTrigger>()) return *existing;
    return *object.AddComponent<SubscriptionDisableTrigger>();
}

SubscriptionTie SubscriptionTie::UntilDestroyed(const Component& component) {
    SubscriptionTie tie{Kind::ComponentDestroyed, {}, {}, {}, 0};
    tie.component = const_cast<Component*>(&component);
    return tie;
}

SubscriptionTie SubscriptionTie::UntilDestroyed(const SceneObject& object) {
    SubscriptionTie tie{Kind::ObjectDestroyed, {}, {}, {}, 0};
    tie.object = const_cast<SceneObject*>(&object);
    return tie;
}

SubscriptionTie SubscriptionTie::UntilDisabled(SceneObject& object) {
    SubscriptionTie tie{Kind::ObjectDisabled, {}, {}, {}, 0};
    SubscriptionDisableTrigger& trigger = SubscriptionDisableTrigger::On(object);
    tie.trigger = &trigger;
    // Holds compares this count for equality: a tie made at count 2 fails at 3, and enabling the
    // object again does not revive it.
    tie.disableCount = trigger.DisableCount();
    return tie;
}

bool SubscriptionTie::Holds() const {
    switch (kind) {
        case Kind::ComponentDestroyed: {
            Component* c = component.Get();
            return c && !c->IsDestroying();
        }
        case Kind::ObjectDestroyed: {
            SceneObject* o = object.Get();
            return o && !o->IsDestroying();
        }
        case Kind::ObjectDisabled: {
            SubscriptionDisableTrigger* t = trigger.Get();
            return t && !t->IsDestroying() && t->DisableCount() == disableCount;
        }
    }
    return false;
}

bool SubscriptionState::Alive() const {
    if (!active) return false;
    // One broken tie is enough to end it; with no ties, the flag alone decides.
    for (const SubscriptionTie& tie : ties)
        if (!tie.Holds()) return false;
    return true;
}

void Subscription::Dispose() {
    if (!state_ || !state_->active) return;
    // Cleared before the source is told, so a nested Dispose returns early and the source hears of
    // it once.
    state_->active = false;
    if (state_->source) state_->source->SubscriptionEnded();
}

Subscription& Subscription::AddTo(const Component& component) {
    if (state_) state_->ties.push_back(SubscriptionTie::UntilDestroyed(component));
    return *this;
}

Subscription& Subscription::AddTo(const SceneObject& object) {
    if (state_) state_->ties.push_back(SubscriptionTie::UntilDestroyed(object));
    return *this;
}

Subscription& Subscription::AddTo(CompositeSubscription& collection) {
    collection.Add(*this);
    return *this;
}

void CompositeSubscription::Dispose() {
    std::vector<Subscription> items;
    // Emptying the member first keeps this walk valid if a source's callback changes the
    // collection.
    items.swap(items_);
    for (Subscription& s : items) s.Dispose();
}

}  // namespace engine
