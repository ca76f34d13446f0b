#pragma once

#include <cstdint>

#include "runtime/display/Node.h"

namespace rt {

/// A rectangle of one colour. It takes touches at any alpha.
class Quad : public Node {
public:
    Quad(double width, double height, std::uint32_t rgb = 0xFFFFFF) : size_{width, height}, color_(rgb) {}

    /// 0xRRGGBB; an image is multiplied by it.
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) { color_ = rgb; }
    /// The size before scaling.
    Point size() const { return size_; }
    void setSize(double width, double height) { size_ = {width, height}; }

    Rect boundsUnder(const Matrix& transform) const override;
    void paint(Painter& painter, const PaintState& state) const override;

private:
    Point size_;
    std::uint32_t color_;
};

}  // namespace rt
