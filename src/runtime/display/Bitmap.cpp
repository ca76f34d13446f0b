/*
 * Draws on the processor into an array of rows, top row first. `fillRect`, `copyPixels` and `draw`
 * all go through `forEachPixel`, which clips to the picture, so their inner steps may index
 * without a check. Mixing is done on premultiplied colours and the result is stored straight
 * again.
 */
#include "runtime/display/Bitmap.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Color.h"

namespace rt {
namespace {

/// Calls `visit(x, y)` for each pixel whose centre lies in both rectangles.
template <class Visit>
void forEachPixel(const Rect& area, const Rect& limits, Visit visit) {
    const Rect common = area.intersected(limits);
    if (!(common.width > 0 && common.height > 0)) return;
    // The first pixel whose centre, at x + 0.5, is not before the edge. From 0.5 to 2.5 this gives
    // pixels 0 and 1, so two rectangles that share an edge never share a pixel.
    const auto edge = [](double at) { return static_cast<int>(std::ceil(at - 0.5)); };
    const int left = edge(common.x);
    const int right = edge(common.right());
    const int bottom = edge(common.bottom());
    for (int y = edge(common.y); y < bottom; ++y) {
        for (int x = left; x < right; ++x) visit(x, y);
    }
}

}  // namespace

// `pixels_` is declared last and so sees the clamped sizes; the cast makes the product a `size_t`
// before it can overflow an `int`.
Bitmap::Bitmap(int width, int height, std::uint32_t fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_, fill) {}

std::uint32_t Bitmap::pixel(int x, int y) const {
    return x >= 0 && x < width_ && y >= 0 && y < height_ ? pixels_[y * width_ + x] : 0;
}

void Bitmap::setPixel(int x, int y, std::uint32_t argb) {
    if (x >= 0 && x < width_ && y >= 0 && y < height_) pixels_[y * width_ + x] = argb;
}

// The caller guarantees that x and y are inside. An opaque pixel, or any pixel onto a transparent
// one, simply replaces.
void Bitmap::blendPixel(int x, int y, std::uint32_t argb) {
    std::uint32_t& below = pixels_[y * width_ + x];
    if (argb >> 24 == 0xFF || below >> 24 == 0) {
        below = argb;
    } else if (argb >> 24 != 0) {
        const Color above = Color::premultiplied(argb);
        // 0x80FFFFFF over opaque black: 128 + 0 * 0.498 for each colour and 128 + 255 * 0.498 =
        // 255 for alpha, which gives 0xFF808080.
        below = (above + Color::premultiplied(below) * (1 - above.a / 255)).toStraight();
    }
}

void Bitmap::fillRect(const Rect& area, std::uint32_t argb) {
    forEachPixel(area, rect(), [&](int x, int y) { pixels_[y * width_ + x] = argb; });
}

void Bitmap::copyPixels(const Bitmap& source, const Rect& area, Point to, bool blend) {
    const int dx = static_cast<int>(to.x) - static_cast<int>(area.x);
    const int dy = static_cast<int>(to.y) - static_cast<int>(area.y);
    // Cut to the source first, then moved; `forEachPixel` cuts it to this picture.
    const Rect target = Matrix::translation(dx, dy).apply(area.intersected(source.rect()));
    forEachPixel(target, rect(), [&](int x, int y) {
        const std::uint32_t argb = source.pixel(x - dx, y - dy);
        blend ? blendPixel(x, y, argb) : setPixel(x, y, argb);
    });
}

std::uint32_t Bitmap::sampleSmoothly(Point at) const {
    // Colours sit at pixel centres: x = 2.75 gives `left` 2 and `across` 0.25, three quarters of
    // pixel 2 and one of pixel 3.
    const double left = std::floor(at.x - 0.5);
    const double top = std::floor(at.y - 0.5);
    const auto across = static_cast<float>(at.x - 0.5 - left);
    const auto down = static_cast<float>(at.y - 0.5 - top);
    const auto near = [&](int dx, int dy) {
        // At the border the edge pixel is repeated instead of mixing in transparency. The clamp
        // needs a picture that is not empty.
        return Color::premultiplied(pixel(std::clamp(static_cast<int>(left) + dx, 0, width_ - 1),
                                          std::clamp(static_cast<int>(top) + dy, 0, height_ - 1)));
    };
    return ((near(0, 0) * (1 - across) + near(1, 0) * across) * (1 - down) +
            (near(0, 1) * (1 - across) + near(1, 1) * across) * down)
        .toStraight();
}

void Bitmap::draw(const Bitmap& source, const Matrix& transform, bool smoothing) {
    // Each target pixel looks up its source, so enlarging leaves no holes. A transform without an
    // inverse draws nothing.
    const auto back = transform.inverted();
    if (!back) return;
    forEachPixel(transform.apply(source.rect()), rect(), [&](int x, int y) {
        const Point at = back->apply(Point{x + 0.5, y + 0.5});
        // A turned picture fills only part of its bounding rectangle.
        if (!source.rect().contains(at)) return;
        blendPixel(x, y,
                   smoothing ? source.sampleSmoothly(at)
                             : source.pixel(static_cast<int>(at.x), static_cast<int>(at.y)));
    });
}

}  // namespace rt
