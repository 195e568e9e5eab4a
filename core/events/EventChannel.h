#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/events/Subscription.h"

namespace KivCore {

// The subscribers of one message type. Every channel made is remembered, so
// that the bus can drop them all at once.
class EventChannelBase : public engine::SubscriptionSource {
public:
    virtual ~EventChannelBase() = default;

    uint64_t Generation() const { return generation_; }
    bool Delivering() const { return delivering_ > 0; }
    // Called when a subscription ended; entries are freed at once unless a
    // delivery is walking them.
    void SubscriptionEnded() override {
        dirty_ = true;
        if (delivering_ == 0) Compact();
    }
    // Ends every subscription of this channel.
    void Clear();

    static void ClearAll();

protected:
    EventChannelBase();

    // Frees the entries of ended subscriptions.
    virtual void Compact() = 0;
    virtual void EndAll() = 0;

    struct DeliveryScope {
        explicit DeliveryScope(EventChannelBase& c) : channel(c) { ++channel.delivering_; }
        ~DeliveryScope() {
            if (--channel.delivering_ == 0 && channel.dirty_) channel.Compact();
        }
        DeliveryScope(const DeliveryScope&) = delete;
        DeliveryScope& operator=(const DeliveryScope&) = delete;
        EventChannelBase& channel;
    };

    int delivering_ = 0;
    bool dirty_ = false;
    uint64_t generation_ = 0;
};

template <class T>
class EventChannel final : public EventChannelBase {
public:
    using Handler = std::function<void(const T&)>;

    // Never freed: handles may outlive static destruction order.
    static EventChannel& Instance() {
        static EventChannel* channel = new EventChannel();
        return *channel;
    }

    Subscription Add(std::shared_ptr<SubscriptionState> state, Handler handler) {
        state->source = this;
        // Entries are held by pointer so that a handler running while another
        // subscribes stays where it is when the list grows.
        entries_.push_back(std::make_unique<Entry>(Entry{state, std::move(handler)}));
        if (delivering_ == 0 && entries_.size() >= 2 * compactedSize_ + 16) {
            dirty_ = true;
            Compact();
        }
        return Subscription(std::move(state));
    }

    void Deliver(const T& message) {
        if (entries_.empty()) return;
        DeliveryScope scope(*this);
        // Subscribers added during the walk sit past n and miss this message.
        const size_t n = entries_.size();
        for (size_t i = 0; i < n; ++i) {
            Entry& entry = *entries_[i];
            SubscriptionState& state = *entry.state;
            if (!state.Alive()) {
                state.active = false;
                dirty_ = true;
                continue;
            }
            if (state.once) {
                state.active = false;
                dirty_ = true;
            }
            entry.handler(message);
        }
    }

    size_t EntryCount() const { return entries_.size(); }

private:
    struct Entry {
        std::shared_ptr<SubscriptionState> state;
        Handler handler;
    };

    EventChannel() = default;

    void Compact() override {
        dirty_ = false;
        std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) {
            if (e->state->Alive()) return false;
            e->state->active = false;
            return true;
        });
        compactedSize_ = entries_.size();
    }
    void EndAll() override {
        for (auto& e : entries_) e->state->active = false;
    }

    std::vector<std::unique_ptr<Entry>> entries_;
    size_t compactedSize_ = 0;
};

}  // namespace KivCore
