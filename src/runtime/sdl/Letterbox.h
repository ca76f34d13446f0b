#pragma once

#include <algorithm>
#include <cmath>

#include "runtime/display/Stage.h"

namespace rt {

/// From screen pixels to an area of this size, in the middle of which the screen is fitted.
inline Matrix letterbox(int width, int height) {
    const double screenWidth = stage().stageWidth();
    const double screenHeight = stage().stageHeight();
    const double scale = std::min(width / screenWidth, height / screenHeight);
    return {scale,
            0,
            0,
            scale,
            std::round((width - screenWidth * scale) / 2),
            std::round((height - screenHeight * scale) / 2)};
}

}  // namespace rt
