#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/events/Subscription.h"

namespace KivExtras {

// An integer that tells its subscribers of every change; a new subscriber hears
// the current value at once. Handles tie to an object's lifetime with AddTo.
class ReactiveInt {
public:
    explicit ReactiveInt(int initial = 0) : value_(initial) {}
    ReactiveInt(const ReactiveInt&) = delete;
    ReactiveInt& operator=(const ReactiveInt&) = delete;

    int Value() const { return value_; }
    // Subscribers hear only real changes.
    void SetValue(int value);
    KivCore::Subscription Subscribe(std::function<void(int)> handler);

private:
    struct Entry {
        std::shared_ptr<KivCore::SubscriptionState> state;
        std::function<void(int)> handler;
    };
    int value_;
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace KivExtras
