/*
 * Forwards to the provided clock and random source, and derives local time from them.
 */
#include "runtime/core/Clock.h"

#include <ctime>

#include "runtime/core/Scope.h"

namespace rt {

std::int64_t millis() {
    return service<Clock>().millis();
}

std::int64_t wallMillis() {
    return service<Clock>().wallMillis();
}

LocalTime localTime(std::int64_t wallTime) {
    // The offset is added first, so the UTC split yields local parts: wall time 0 with offset 3600
    // gives 01:00.
    const std::time_t seconds = wallTime / 1000 + service<Clock>().utcOffset(wallTime);
    std::tm parts{};
    if (!gmtime_r(&seconds, &parts)) return {};
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_wday,
            parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

LocalTime localTime() {
    return localTime(wallMillis());
}

double random() {
    return service<RandomSource>().next();
}

}  // namespace rt
