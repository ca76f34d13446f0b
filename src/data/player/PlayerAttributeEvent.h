#pragma once

#include <variant>

#include "data/save/SaveRecords.h"
#include "runtime/core/EventDispatcher.h"

namespace data {

/// A change of the player's gems, lives, goods or highest level, and the one bus that carries them all.
class PlayerAttributeEvent : public rt::Event {
public:
    static constexpr std::string_view REFRESH_GOODS = "refresh_goods";
    static constexpr std::string_view REFRESH_CREDIT = "refresh_credit";
    static constexpr std::string_view REFRESH_LIVES = "refresh_lives";
    static constexpr std::string_view REFRESH_MAXLIEVEL = "refresh_maxLevel";
    static constexpr std::string_view REFRESH_MAXLIVES = "refresh_maxLives";
    static constexpr std::string_view REFRESH_GOODSLIST = "refresh_goodsList";
    static constexpr std::string_view REFRESH_COINS = "refresh_coins";
    static constexpr std::string_view REFRESH_STARS = "refresh_stars";
    static constexpr std::string_view REFRESH_SCORE = "refresh_score";

    using Data = std::variant<int, OwnedGoods>;

    PlayerAttributeEvent(std::string_view type, Data newValue)
        : Event(type, true), data(std::move(newValue)) {}

    PlayerAttributeEvent clone() const { return {type(), data}; }
    /// The new gems, lives or highest level.
    int value() const { return std::get<int>(data); }
    /// The new owned goods of `REFRESH_GOODS`.
    const OwnedGoods& goods() const { return std::get<OwnedGoods>(data); }

    static rt::EventDispatcher& dispatcher();
    /// Listens with a method of the owner or a function, of a `PlayerAttributeEvent&` or of nothing.
    template <class Owner, class Listener>
    static void addEventListener(std::string_view type, Owner* owner, Listener listener) {
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            dispatcher().addEventListener(type, owner, listener);
        } else {
            dispatcher().addEventListener<PlayerAttributeEvent>(type, owner, std::move(listener));
        }
    }
    static void removeEventListener(std::string_view type, const rt::Object* owner) {
        dispatcher().removeEventListener(type, owner);
    }
    static void dispatcheEvent(PlayerAttributeEvent event) { dispatcher().dispatchEvent(event); }

    Data data;
};

}  // namespace data
