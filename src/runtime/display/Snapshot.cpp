/*
 * Records a node's drawing in a temporary painter and lets the GPU service render it; a size of
 * zero or less gives an empty bitmap.
 */
#include "runtime/display/Snapshot.h"

#include "runtime/core/Scope.h"
#include "runtime/display/Gpu.h"
#include "runtime/display/Painter.h"

namespace rt {

Bitmap drawToBitmap(const Node& node, int width, int height, const Matrix& transform) {
    if (width <= 0 || height <= 0) return {};
    Painter painter;
    painter.reset({0, 0, static_cast<double>(width), static_cast<double>(height)});
    node.paint(painter, {transform});
    return service<Gpu>().drawToBitmap(painter.list(), width, height);
}

}  // namespace rt
