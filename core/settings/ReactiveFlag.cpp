#include "core/settings/ReactiveFlag.h"

#include <algorithm>

namespace KivCore {

void ReactiveFlag::SetValue(bool value) {
    if (value == value_) return;
    value_ = value;
    std::erase_if(entries_, [](const auto& e) { return !e->state->Alive(); });
    // A handler may subscribe or set the flag again; walk a snapshot, and let a
    // later change win by checking the value each step.
    auto snapshot = entries_;
    for (auto& entry : snapshot) {
        if (value_ != value) return;
        if (entry->state->Alive()) entry->handler(value);
    }
}

Subscription ReactiveFlag::Subscribe(std::function<void(bool)> handler) {
    auto state = std::make_shared<SubscriptionState>();
    handler(value_);
    entries_.push_back(std::make_shared<Entry>(Entry{state, std::move(handler)}));
    return Subscription(std::move(state));
}

size_t ReactiveFlag::SubscriberCount() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->state->Alive(); }));
}

}  // namespace KivCore
