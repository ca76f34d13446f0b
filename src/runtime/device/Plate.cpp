/*
 * Paints a rounded, outlined, vertically shaded plate pixel by pixel into a bitmap and wraps it in
 * an image. For each pixel the depth inside the edge is measured once, then turned into two
 * coverages: one for the plate's alpha, one for the blend from outline to fill.
 */
#include "runtime/device/Plate.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Bitmap.h"

namespace rt {
namespace {

/// Pixels for each unit, so that the edges stay crisp in a large window.
constexpr double kDensity = 2;

// Blends the three colour channels one by one and leaves the top byte zero, so the caller can put
// the alpha there.
std::uint32_t mix(std::uint32_t from, std::uint32_t to, double share) {
    std::uint32_t mixed = 0;
    for (const int shift : {0, 8, 16}) {
        const double channel = std::lerp<double>(from >> shift & 0xFF, to >> shift & 0xFF, share);
        mixed |= static_cast<std::uint32_t>(std::lround(channel)) << shift;
    }
    return mixed;
}

/// How far inside the plate's edge a point lies; negative outside.
double depthAt(Point at, Point half, double radius) {
    // Both are measured from the centre of the corner's arc. In a 100 by 40 plate with radius 10,
    // the point (50, 2) gives dx -40 and dy 8, so it lies 10 - 8 = 2 inside.
    const double dx = std::abs(at.x - half.x) - half.x + radius;
    const double dy = std::abs(at.y - half.y) - half.y + radius;
    return radius - (dx > 0 && dy > 0 ? std::sqrt(dx * dx + dy * dy) : std::max(dx, dy));
}

// Fades over one bitmap pixel inside the edge: a depth of 0.25 units gives 0.5, and 0.5 units or
// more gives 1.
double coverage(double depth) {
    return std::clamp(depth * kDensity, 0.0, 1.0);
}

}  // namespace

Ptr<Image> makePlate(const Rect& area, const PlateStyle& style) {
    Bitmap bitmap(static_cast<int>(area.width * kDensity), static_cast<int>(area.height * kDensity));
    const Point half{area.width / 2, area.height / 2};
    for (int y = 0; y < bitmap.height(); ++y) {
        const std::uint32_t fill = mix(style.top, style.bottom, static_cast<double>(y) / bitmap.height());
        for (int x = 0; x < bitmap.width(); ++x) {
            const double depth = depthAt({(x + 0.5) / kDensity, (y + 0.5) / kDensity}, half, style.radius);
            const double inside = coverage(depth - style.outlineWidth);
            const auto alpha = static_cast<std::uint32_t>(coverage(depth) * 255);
            bitmap.setPixel(x, y, alpha << 24 | (inside < 1 ? mix(style.outline, fill, inside) : fill));
        }
    }
    auto image = make<Image>(Texture::fromBitmap(std::move(bitmap)));
    image->setSize(area.width, area.height);
    image->setPosition(area.x, area.y);
    return image;
}

}  // namespace rt
