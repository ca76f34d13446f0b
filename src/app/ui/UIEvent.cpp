/*
 * Passes the static calls of the UI bus on to one shared dispatcher, so senders and listeners need
 * not know each other.
 */
#include "app/ui/UIEvent.h"

#include "runtime/core/Scope.h"

namespace app {
namespace {

// A type of its own, by which rt::scoped can tell this dispatcher from others.
struct Bus : rt::EventDispatcher {};

}  // namespace

rt::EventDispatcher& UIEvent::dispatcher() {
    return rt::scoped<Bus>();
}

void UIEvent::addEventListener(std::string_view type, const rt::Object* owner,
                               std::function<void(UIEvent&)> listener) {
    dispatcher().addEventListener<UIEvent>(type, owner, std::move(listener));
}

void UIEvent::removeEventListener(std::string_view type, const rt::Object* owner) {
    dispatcher().removeEventListener(type, owner);
}

void UIEvent::dispatcheEvent(UIEvent event) {
    // The event was taken by value, so a listener's changes do not reach the sender's object.
    dispatcher().dispatchEvent(event);
}

}  // namespace app
