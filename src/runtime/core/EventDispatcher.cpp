/*
 * Keeps listeners in the order they were added and calls them by type, along a route of ancestors
 * when the event bubbles. Listeners may add, remove or dispatch while they are being called, so
 * dispatch works on copies of the route and of the list, and a removed listener is known by its
 * null function.
 */
#include "runtime/core/EventDispatcher.h"

#include <algorithm>

namespace rt {

struct EventDispatcher::Listener {
    std::string type;
    Watch owner;
    HandlerKey key;
    Ptr<std::function<void(Event&)>> function;  // null once removed

    // An expired owner matches nobody, since a new object may have taken its address.
    bool is(std::string_view otherType, const Object* otherOwner) const {
        return type == otherType && !owner.expired() && owner.object() == otherOwner;
    }
};

void EventDispatcher::add(std::string_view type, const Object* owner, const HandlerKey& key,
                          std::function<void(Event&)> function) {
    removeIf([](const Listener& listener) { return listener.owner.expired(); });
    auto shared = make<std::function<void(Event&)>>(guard(owner, std::move(function)));
    for (const auto& listener : listeners_) {
        if (listener->is(type, owner) && listener->key == key) {
            // Replaced in place, so the listener keeps its turn in the order.
            listener->function = std::move(shared);
            return;
        }
    }
    listeners_.push_back(make<Listener>(Listener{std::string(type), Watch(owner), key, std::move(shared)}));
}

void EventDispatcher::remove(std::string_view type, const Object* owner, const HandlerKey* key) {
    removeIf(
        [&](const Listener& listener) { return listener.is(type, owner) && (!key || listener.key == *key); });
}

void EventDispatcher::removeEventListeners(std::string_view type) {
    removeIf([type](const Listener& listener) { return type.empty() || listener.type == type; });
}

void EventDispatcher::removeIf(const std::function<bool(const Listener&)>& matches) {
    // What the functions have captured is released last, when the list is whole again.
    std::vector<Ptr<std::function<void(Event&)>>> released;
    for (const auto& listener : listeners_) {
        // Moving the function out also marks the listener as removed for an `invoke` that still
        // holds it.
        if (matches(*listener)) released.push_back(std::move(listener->function));
    }
    std::erase_if(listeners_, [](const auto& listener) { return !listener->function; });
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::ranges::any_of(listeners_, [type](const auto& listener) {
        return listener->type == type && !listener->owner.expired();
    });
}

void EventDispatcher::dispatchEvent(Event& event) {
    // A bubbling event goes on regardless, as an ancestor may be listening.
    if (!event.bubbles() && !hasEventListener(event.type())) return;

    // The route is fixed, and kept alive, before any listener can change the tree.
    std::vector<std::pair<Weak<EventDispatcher>, Ptr<const Object>>> route;
    for (EventDispatcher* stop = this; stop; stop = event.bubbles() ? stop->bubbleTarget() : nullptr) {
        route.emplace_back(stop, stop->pin());
    }
    event.target_ = this;
    // Cleared so that an event stopped in an earlier dispatch can be raised again.
    event.stopped_ = event.stoppedAtOnce_ = false;
    for (const auto& [stop, alive] : route) {
        if (stop) stop->invoke(event);
        // Tested after the whole stop, so `stopPropagation` still lets this dispatcher's other
        // listeners hear the event.
        if (event.stopped_) return;
    }
}

void EventDispatcher::invoke(Event& event) {
    std::vector<Ptr<Listener>> audience;
    for (const auto& listener : listeners_) {
        if (listener->type == event.type()) audience.push_back(listener);
    }
    event.currentTarget_ = this;
    for (const auto& listener : audience) {
        // The local copy keeps the function alive while it runs, even if it removes itself.
        if (const auto function = listener->function) (*function)(event);
        if (event.stoppedAtOnce_) return;
    }
}

}  // namespace rt
