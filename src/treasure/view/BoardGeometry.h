#pragma once

#include "runtime/display/Geometry.h"
#include "treasure/rules/Codes.h"

namespace treasure {

/// How far the shown area reaches above and left of the window, for the frame.
inline constexpr double kFrameMargin = 10;
/// The size of the shown area.
inline constexpr double kShownWidth = 620;
inline constexpr double kShownHeight = 615;

constexpr rt::Point cornerOf(Cell cell) {
    return {static_cast<double>(cell.row * BlockWidth), static_cast<double>(cell.line * BlockHeight)};
}

constexpr rt::Point centerOf(Cell cell) {
    return {(cell.row + 0.5) * BlockWidth, (cell.line + 0.5) * BlockHeight};
}

}  // namespace treasure
