#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/reactive/Subscription.h"

namespace engine {

// A value that tells its subscribers when it really changes; a new subscriber
// hears the current value at once. The handle ends with Dispose, or with an
// object's destroy once tied to it (AddTo).
template <class T>
class ReactiveProperty {
public:
    explicit ReactiveProperty(T initial = T{}) : value_(initial) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return value_; }
    void SetValue(T value) {
        if (value == value_) return;
        value_ = value;
        std::erase_if(entries_, [](const auto& e) { return !e->state->Alive(); });
        // A handler may subscribe or set the value again: walk a snapshot and
        // stop once a later change has taken over.
        // The snapshot reuses the room of the last walk (a nested walk makes its own).
        std::vector<std::shared_ptr<Entry>> snapshot;
        snapshot.swap(spareSnapshot_);
        snapshot.assign(entries_.begin(), entries_.end());
        for (auto& entry : snapshot) {
            if (!(value_ == value)) break;
            if (entry->state->Alive()) entry->handler(value_);
        }
        snapshot.clear();
        spareSnapshot_.swap(snapshot);
    }
    Subscription Subscribe(std::function<void(const T&)> handler) {
        auto state = std::make_shared<SubscriptionState>();
        handler(value_);
        entries_.push_back(std::make_shared<Entry>(Entry{state, std::move(handler)}));
        return Subscription(std::move(state));
    }
    size_t SubscriberCount() const {
        return static_cast<size_t>(
            std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->state->Alive(); }));
    }

private:
    struct Entry {
        std::shared_ptr<SubscriptionState> state;
        std::function<void(const T&)> handler;
    };
    T value_;
    std::vector<std::shared_ptr<Entry>> entries_;
    std::vector<std::shared_ptr<Entry>> spareSnapshot_;
};

}  // namespace engine
