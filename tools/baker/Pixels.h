#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "baker/Picture.h"

namespace baker {

/// A colour with straight alpha.
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

/// A block of pixels, row after row.
struct Pixels {
    Pixels(int columns, int rows)
        : width(columns), height(rows), values(static_cast<size_t>(columns) * rows) {}

    /// Renders a picture, with its colours bled into the clear pixels beside them so that filtering adds no
    /// dark rim.
    static Pixels draw(const Picture& picture);
    static Pixels fromPng(const std::string& bytes);
    std::string toPng() const;

    /// Copies `source` to (x, y) and repeats its edge one pixel outwards, so that stretched slices meet
    /// without seams.
    void paste(const Pixels& source, int x, int y);

    Rgba& at(int x, int y) { return values[static_cast<size_t>(y) * width + x]; }
    const Rgba& at(int x, int y) const { return values[static_cast<size_t>(y) * width + x]; }

    int width;
    int height;
    std::vector<Rgba> values;
};

}  // namespace baker
