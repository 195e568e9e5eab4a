#pragma once

#include <functional>
#include <utility>

namespace KivExtras {

// Adds `next` to the callback `target`, to run after what it held. For
// functions with a result the combination answers with the last one's.
template <class R, class... Args>
void CombineAction(std::function<R(Args...)>& target, std::function<R(Args...)> next) {
    if (!next) return;
    if (!target) {
        target = std::move(next);
        return;
    }
    target = [first = std::move(target), second = std::move(next)](Args... args) -> R {
        first(args...);
        return second(args...);
    };
}

// Runs every set entry of an editor-bound callback list, in order.
template <class List>
void InvokeAll(const List& callbacks) {
    for (const auto& callback : callbacks)
        if (callback) callback();
}

}  // namespace KivExtras
