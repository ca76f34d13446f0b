#pragma once

#include <string>

#include "runtime/core/Event.h"

namespace online {

/// How a purchase has ended.
class PayEvent : public rt::Event {
public:
    static constexpr std::string_view PAY_SUCCESS = "PAY_SUCCESS";
    static constexpr std::string_view PAY_FAILED = "PAY_FAILED";
    static constexpr std::string_view PAY_CANCEL = "PAY_CANCEL";

    PayEvent(std::string_view type, std::string shopId) : Event(type, true), data(std::move(shopId)) {}

    /// The shop id.
    std::string data;
};

}  // namespace online
