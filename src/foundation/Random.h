#pragma once

#include <cstdint>

namespace foundation {

/// The seeded linear congruential generator: one seed gives the same sequence on every device.
class Random {
public:
    explicit constexpr Random(std::int32_t seed) : state_(static_cast<std::uint32_t>(seed)) {}

    /// The next output, 0 to 32767.
    constexpr int getNextInt() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 32767u);
    }

private:
    std::uint32_t state_;
};

}  // namespace foundation
