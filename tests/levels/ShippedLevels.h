#pragma once

#include <gtest/gtest.h>

#include "levelbot/Arguments.h"
#include "levelbot/LevelSet.h"
#include "levelbot/Playout.h"

namespace levels {

inline constexpr int kLevels = 320;

inline std::filesystem::path shippedFile(int number) {
    return levelbot::levelFile(levelbot::contentFolder() / "Level", number);
}

inline levelbot::LevelPtr shipped(int number) {
    return levelbot::loadLevel(shippedFile(number));
}

/// Calls `check` with each shipped level, and names the level in its failures.
template <class Check>
void forEachShipped(Check check) {
    for (int number = 1; number <= kLevels; ++number) {
        SCOPED_TRACE("level " + std::to_string(number));
        check(number, *shipped(number));
    }
}

constexpr int baseOf(int code) {
    return code & 255;
}

/// A colour or a colour mask, under whatever layers.
constexpr bool isColoured(int code) {
    return baseOf(code) > 0 && baseOf(code) < 32;
}

constexpr bool hasLayer(int code, int layer) {
    return (code >> 8 & 255) == layer || code >> 16 == layer;
}

}  // namespace levels
