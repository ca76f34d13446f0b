#pragma once

#include <algorithm>
#include <cstdint>

namespace rt {

/// A pixel for arithmetic; channels run from 0 to 255.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    /// The channels as they are stored.
    static Color unpack(std::uint32_t argb) {
        const auto channel = [argb](int shift) { return static_cast<float>(argb >> shift & 0xFF); };
        return {channel(16), channel(8), channel(0), channel(24)};
    }
    /// With the colour weighted by alpha, as mixing needs it.
    static Color premultiplied(std::uint32_t argb) {
        const Color color = unpack(argb);
        return color.tinted(color.a / 255);
    }

    std::uint32_t pack() const {
        const auto byte = [](float value) {
            return static_cast<std::uint32_t>(std::clamp(value + 0.5F, 0.F, 255.F));
        };
        return byte(a) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
    }
    /// Undoes `premultiplied`.
    std::uint32_t toStraight() const { return a < 0.5F ? 0 : tinted(255 / a).pack(); }

    Color tinted(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
};

}  // namespace rt
