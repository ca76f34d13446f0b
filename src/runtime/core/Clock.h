#pragma once

#include <compare>
#include <cstdint>

namespace rt {

/// A day and a time of day in the player's time zone.
struct LocalTime {
    int year = 1970;
    int month = 1;    ///< 1 to 12
    int day = 1;      ///< 1 to 31
    int weekday = 4;  ///< 0 is Sunday
    int hour = 0;
    int minute = 0;
    int second = 0;

    auto operator<=>(const LocalTime&) const = default;
};

/// The application's sense of time, handed in with `provide`.
class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since the application started; never goes back.
    virtual std::int64_t millis() const = 0;
    /// Milliseconds since 1970-01-01 UTC; the player can set this clock.
    virtual std::int64_t wallMillis() const = 0;
    /// Seconds by which local time is ahead of UTC at a wall time.
    virtual int utcOffset(std::int64_t wallMillis) const = 0;
};

std::int64_t millis();
std::int64_t wallMillis();
LocalTime localTime(std::int64_t wallTime);
/// The local date and time now.
LocalTime localTime();

/// The unseeded random source, handed in with `provide`.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    /// A uniform fraction in [0, 1).
    virtual double next() = 0;
};

/// A uniform fraction in [0, 1).
double random();

}  // namespace rt
