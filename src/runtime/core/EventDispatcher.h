#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "runtime/core/Event.h"
#include "runtime/core/Object.h"

namespace rt {

/// Calls listeners by event type, in the order they were added. A listener ends with its owner.
class EventDispatcher : public Object {
public:
    /// Listens with a method of `owner`. Adding the same method for the same owner again changes nothing.
    template <class Owner, class Class, class E>
    void addEventListener(std::string_view type, Owner* owner, void (Class::*method)(E&)) {
        add(type, owner, keyOf(method),
            [owner, method](Event& event) { (owner->*method)(static_cast<E&>(event)); });
    }
    template <class Owner, class Class>
    void addEventListener(std::string_view type, Owner* owner, void (Class::*method)()) {
        add(type, owner, keyOf(method), [owner, method](Event&) { (owner->*method)(); });
    }

    /// Listens with a function of an `E&` or of nothing. Adding the same lambda expression for the same
    /// owner again replaces it.
    template <class E = Event, class Function>
    requires(!std::is_member_function_pointer_v<Function>) void addEventListener(std::string_view type,
                                                                                 const Object* owner,
                                                                                 Function function) {
        // One key to a type of function; each lambda expression is a type of its own.
        const auto kind = reinterpret_cast<std::uintptr_t>(&typeid(Function));
        add(type, owner, keyOf(kind), [function = std::move(function)](Event& event) mutable {
            if constexpr (std::is_invocable_v<Function&, E&>) {
                function(static_cast<E&>(event));
            } else {
                function();
            }
        });
    }

    /// Removes one method of an owner.
    template <class Method>
    void removeEventListener(std::string_view type, const Object* owner, Method method) {
        const HandlerKey key = keyOf(method);
        remove(type, owner, &key);
    }
    /// Removes all of an owner's listeners for a type.
    void removeEventListener(std::string_view type, const Object* owner) { remove(type, owner, nullptr); }
    /// Removes everybody's listeners for a type, or for all types.
    void removeEventListeners(std::string_view type = {});
    bool hasEventListener(std::string_view type) const;

    /// Listeners added during the dispatch do not hear the event, nor do those removed before their turn.
    void dispatchEvent(Event& event);
    void dispatchEvent(Event&& event) { dispatchEvent(event); }

protected:
    /// Who hears a bubbling event next.
    virtual EventDispatcher* bubbleTarget() const { return nullptr; }

private:
    using HandlerKey = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Listener;

    template <class Identity>
    static HandlerKey keyOf(Identity identity) {
        static_assert(sizeof(Identity) <= sizeof(HandlerKey));
        HandlerKey key{};
        std::memcpy(key.data(), static_cast<const void*>(&identity), sizeof(Identity));
        return key;
    }

    void add(std::string_view type, const Object* owner, const HandlerKey& key,
             std::function<void(Event&)> function);
    void remove(std::string_view type, const Object* owner, const HandlerKey* key);
    void removeIf(const std::function<bool(const Listener&)>& matches);
    void invoke(Event& event);

    std::vector<Ptr<Listener>> listeners_;
};

}  // namespace rt
