#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Geometry.h"

namespace rt {

/// A picture in main memory. Pixels are 0xAARRGGBB, not premultiplied.
class Bitmap {
public:
    Bitmap() = default;
    /// A size below 0 counts as 0.
    Bitmap(int width, int height, std::uint32_t fill = 0);

    /// Reads a PNG, JPEG, GIF or BMP picture; nothing for other or damaged bytes, or for a size `isTooLarge`.
    static std::optional<Bitmap> decode(std::string_view bytes);
    /// Writes a PNG file.
    bool save(const std::string& path) const;

    bool operator==(const Bitmap&) const = default;
    int width() const { return width_; }
    int height() const { return height_; }
    Rect rect() const { return {0, 0, static_cast<double>(width_), static_cast<double>(height_)}; }
    bool empty() const { return pixels_.empty(); }
    std::uint32_t* data() { return pixels_.data(); }
    const std::uint32_t* data() const { return pixels_.data(); }

    /// Transparent outside the picture.
    std::uint32_t pixel(int x, int y) const;
    /// Ignored outside the picture.
    void setPixel(int x, int y, std::uint32_t argb);
    void fillRect(const Rect& area, std::uint32_t argb);
    /// Copies `area` of `source` to `to`, over the pixels there or, with `blend`, blended onto them.
    void copyPixels(const Bitmap& source, const Rect& area, Point to, bool blend = false);
    /// Blends the transformed `source` onto this picture.
    void draw(const Bitmap& source, const Matrix& transform, bool smoothing = true);
    /// Frees the pixels and leaves a picture of size 0.
    void dispose() { *this = {}; }

private:
    void blendPixel(int x, int y, std::uint32_t argb);
    std::uint32_t sampleSmoothly(Point at) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace rt
