/*
 * Rectangle and affine-matrix arithmetic on plain values, used for bounds, clips and hit tests.
 */
#include "runtime/display/Geometry.h"

#include <algorithm>
#include <cmath>

namespace rt {

Rect Rect::united(const Rect& other) const {
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect common{left, top, std::min(right(), other.right()) - left,
                      std::min(bottom(), other.bottom()) - top};
    // Spans x 0 to 10 and 20 to 30 give left 20 and width -10, so the result is an empty rectangle
    // at 20.
    return common.width < 0 || common.height < 0 ? Rect{left, top, 0, 0} : common;
}

Matrix Matrix::rotation(double radians) {
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

Rect Matrix::apply(const Rect& rect) const {
    // Working from the two edge vectors keeps a size exact however far the rectangle is moved.
    const Point corner = apply(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // Negative components pull the corner back: a quarter turn of a 10 by 20 rectangle has across
    // (0, 10) and down (-20, 0), so x moves by -20 and the size becomes 20 by 10.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

std::optional<Matrix> Matrix::inverted() const {
    const double det = a * d - b * c;
    // Besides zero, this turns away subnormal, infinite and NaN determinants, which the divisions
    // below could not use.
    if (!std::isnormal(det)) return std::nullopt;
    return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace rt
