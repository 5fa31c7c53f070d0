/*
 * Keeps the listener list behind `Event`. Dropping a listener only marks it, which a raise under
 * way sees through its shared pointers; `Append` later erases the marked ones.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace engine {

void EventBase::Clear() {
    // Clearing the list alone would not reach the copy that a running raise walks.
    for (auto& listener : listeners_) listener->removed = true;
    listeners_.clear();
}

bool EventBase::Empty() const {
    return std::ranges::all_of(listeners_, [](const auto& listener) { return listener->Gone(); });
}

void EventBase::Append(std::shared_ptr<Listener> listener) {
    std::erase_if(listeners_, [](const auto& old) { return old->Gone(); });
    listeners_.push_back(std::move(listener));
}

void EventBase::Drop(const void* owner, MethodKey key) {
    // Searches from the back, so of equal registrations the latest goes first.
    auto found = std::find_if(listeners_.rbegin(), listeners_.rend(), [&](const auto& listener) {
        return !listener->Gone() && listener->owner == owner && listener->key == key;
    });
    if (found != listeners_.rend()) (*found)->removed = true;
}

void EventBase::DropAll(const void* owner) {
    for (auto& listener : listeners_)
        if (listener->owner == owner) listener->removed = true;
}

}  // namespace engine
