#pragma once

#include <string>

#include "runtime/core/EventDispatcher.h"

namespace rt {

/// A report of the billing service. Its level text holds a three-digit result code.
class StatusEvent : public Event {
public:
    static constexpr std::string_view STATUS = "status";

    StatusEvent(std::string codeText, std::string levelText)
        : Event(STATUS), code(std::move(codeText)), level(std::move(levelText)) {}

    std::string code;
    std::string level;
};

/// Carrier billing, handed in with `provide`. It answers each call with one `StatusEvent`, between frames.
class Billing : public EventDispatcher {
public:
    virtual void init(const std::string& appId, const std::string& appKey) = 0;
    virtual void bill(const std::string& payCode, int quantity, const std::string& description) = 0;
};

}  // namespace rt
