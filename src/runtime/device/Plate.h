#pragma once

#include <cstdint>

#include "runtime/display/Image.h"

namespace rt {

/// A rounded rectangle shaded from top to bottom. Colours are 0xRRGGBB.
struct PlateStyle {
    std::uint32_t top;
    std::uint32_t bottom;
    std::uint32_t outline;
    double outlineWidth;
    double radius;
};

/// Draws a plate, so that the runtime's own dialog needs no picture files.
Ptr<Image> makePlate(const Rect& area, const PlateStyle& style);

}  // namespace rt
