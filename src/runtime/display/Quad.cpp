/*
 * Uses one rectangle, from the node's origin to its size, for both bounds and drawing.
 */
#include "runtime/display/Quad.h"

#include "runtime/display/Painter.h"

namespace rt {

Rect Quad::boundsUnder(const Matrix& transform) const {
    return transform.apply(Rect{0, 0, size_.x, size_.y});
}

void Quad::paint(Painter& painter, const PaintState& state) const {
    painter.draw(state, size_, color_, nullptr, true);
}

}  // namespace rt
