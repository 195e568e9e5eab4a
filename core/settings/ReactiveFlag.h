#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/events/Subscription.h"

namespace KivCore {

// A process-wide on/off value that tells its subscribers of every change. A
// new subscriber hears the current value at once. Subscriptions are the bus's
// handles, so they tie to an object's lifetime the same way (AddTo).
class ReactiveFlag {
public:
    explicit ReactiveFlag(bool initial) : value_(initial) {}
    ReactiveFlag(const ReactiveFlag&) = delete;
    ReactiveFlag& operator=(const ReactiveFlag&) = delete;

    bool Value() const { return value_; }
    // Subscribers hear only real changes.
    void SetValue(bool value);
    Subscription Subscribe(std::function<void(bool)> handler);
    size_t SubscriberCount() const;

private:
    struct Entry {
        std::shared_ptr<SubscriptionState> state;
        std::function<void(bool)> handler;
    };
    bool value_;
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace KivCore
