#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/events/EventChannel.h"
#include "core/events/REvent.h"
#include "core/events/Subscription.h"

namespace KivCore {

// The stream of messages of exactly type T. Lifetime operators return a new
// stream; Subscribe starts receiving.
template <class T>
class EventStream {
public:
    explicit EventStream(uint64_t generation) : generation_(generation) {}

    // Ends the subscription when the component (or object) is destroyed.
    EventStream TakeUntilDestroy(const engine::Component& component) const {
        return With(SubscriptionTie::UntilDestroyed(component));
    }
    EventStream TakeUntilDestroy(const engine::SceneObject& object) const {
        return With(SubscriptionTie::UntilDestroyed(object));
    }
    // Ends it the first time the component's object is disabled (deactivated or
    // destroyed), and when the component itself is destroyed; re-enabling does
    // not resume it.
    EventStream TakeUntilDisable(engine::Component& component) const {
        EventStream s = With(SubscriptionTie::UntilDisabled(component.Owner()));
        s.ties_.push_back(SubscriptionTie::UntilDestroyed(component));
        return s;
    }
    // Receives one message, then ends.
    EventStream First() const {
        EventStream s = *this;
        s.once_ = true;
        return s;
    }

    template <class F>
    requires std::invocable<F&, const T&> Subscription Subscribe(F&& handler)
    const {
        auto state = std::make_shared<SubscriptionState>();
        state->ties = ties_;
        state->once = once_;
        auto& channel = EventChannel<T>::Instance();
        // A stream taken before the bus was cleared belongs to a dropped stream.
        if (channel.Generation() != generation_) {
            state->active = false;
            return Subscription(std::move(state));
        }
        return channel.Add(std::move(state), typename EventChannel<T>::Handler(std::forward<F>(handler)));
    }

private:
    EventStream With(SubscriptionTie tie) const {
        EventStream s = *this;
        s.ties_.push_back(std::move(tie));
        return s;
    }

    uint64_t generation_;
    bool once_ = false;
    std::vector<SubscriptionTie> ties_;
};

// The process-wide message bus. Delivery is synchronous, in subscription order,
// to subscribers of exactly the published type; a handler's exception leaves
// Publish and the subscribers after it miss that message.
class RBuss {
public:
    template <class T>
    static void Publish(const T& evnt) {
        static_assert(std::is_base_of_v<REvent, T>, "bus messages derive from REvent");
        EventChannel<T>::Instance().Deliver(evnt);
    }

    template <class T>
    static EventStream<T> OnEvent() {
        static_assert(std::is_base_of_v<REvent, T>, "bus messages derive from REvent");
        return EventStream<T>(EventChannel<T>::Instance().Generation());
    }

    // Drops every subscription of every message type.
    static void ClearSubs() { EventChannelBase::ClearAll(); }
};

}  // namespace KivCore
