#pragma once

#include "runtime/display/Bitmap.h"

namespace rt {

class Node;

/// Draws a node's content (without its own position, scale and alpha), moved by `transform`, into a new
/// transparent bitmap.
Bitmap drawToBitmap(const Node& node, int width, int height, const Matrix& transform = {});

}  // namespace rt
