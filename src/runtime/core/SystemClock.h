#pragma once

#include <chrono>
#include <random>

#include "runtime/core/Clock.h"

namespace rt {

/// The machine's own clocks and time zone.
class SystemClock : public Clock {
public:
    std::int64_t millis() const override;
    std::int64_t wallMillis() const override;
    int utcOffset(std::int64_t wallMillis) const override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// A random source that repeats only when it is given a seed.
class SystemRandom : public RandomSource {
public:
    explicit SystemRandom(std::uint64_t seed = std::random_device()()) : generator_(seed) {}

    double next() override;

private:
    std::mt19937_64 generator_;
};

}  // namespace rt
