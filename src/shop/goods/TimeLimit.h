#pragma once

#include <fmt/core.h>

#include <string>

#include "runtime/core/Clock.h"
#include "runtime/core/Scope.h"

namespace shop {

// PLACEHOLDER
/// Time stamps as texts.
class TimeLimit {
public:
    static TimeLimit& getInstance() { return rt::scoped<TimeLimit>(); }

    /// "year/month/day/hour", with the month counted from 0.
    std::string getNowTimeStamp() const {
        const rt::LocalTime now = rt::localTime();
        return fmt::format("{}/{}/{}/{}", now.year, now.month - 1, now.day, now.hour);
    }
};

}  // namespace shop
