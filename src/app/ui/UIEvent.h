/*
 * Defines an event with a type name and a free-form payload, and the static calls that send it
 * over one shared dispatcher. Listeners are added by type and owner, and removed by the same pair.
 */
#pragma once

#include <any>
#include <string_view>
#include <utility>

#include "runtime/core/EventDispatcher.h"

namespace app {

/// An event of the program-wide UI bus.
class UIEvent : public rt::Event {
public:
    // The text differs from the constant's name, so use the constant on both sides.
    static constexpr std::string_view UI_FRESHSTARS = "ui_refreshstars";
    static constexpr std::string_view UI_SENDFRIENDLIFE = "ui_sendfriendlife";
    static constexpr std::string_view UI_CLICK_LAYER = "UI_CLICK_LAYER";
    static constexpr std::string_view MAP_CAN_UPDATE = "MAP_CAN_UPDATE";

    explicit UIEvent(std::string_view type, std::any payload = {})
        : Event(type, true), data(std::move(payload)) {}

    UIEvent clone() const { return UIEvent(type(), data); }

    static rt::EventDispatcher& dispatcher();
    static void addEventListener(std::string_view type, const rt::Object* owner,
                                 std::function<void(UIEvent&)> listener);
    static void removeEventListener(std::string_view type, const rt::Object* owner);
    static void dispatcheEvent(UIEvent event);

    // Read it with std::any_cast to the exact type stored; a cast by value to another type throws.
    std::any data;
};

}  // namespace app
