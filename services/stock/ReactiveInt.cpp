#include "services/stock/ReactiveInt.h"

#include <algorithm>

namespace KivExtras {

void ReactiveInt::SetValue(int value) {
    if (value == value_) return;
    value_ = value;
    std::erase_if(entries_, [](const auto& e) { return !e->state->Alive(); });
    // Handlers may subscribe or set the value again: walk a snapshot and stop
    // once a later change has taken over.
    auto snapshot = entries_;
    for (auto& entry : snapshot) {
        if (value_ != value) return;
        if (entry->state->Alive()) entry->handler(value);
    }
}

KivCore::Subscription ReactiveInt::Subscribe(std::function<void(int)> handler) {
    auto state = std::make_shared<KivCore::SubscriptionState>();
    handler(value_);
    entries_.push_back(std::make_shared<Entry>(Entry{state, std::move(handler)}));
    return KivCore::Subscription(std::move(state));
}

}  // namespace KivExtras
