/*
 * Draws a node through its filter and reuses the filtered picture while the node's recorded stamps
 * and the filter's settings stay equal. The node is recorded on every call, but drawn to a bitmap
 * and filtered only after a change.
 */
#include "runtime/display/FilterCache.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Filter.h"
#include "runtime/display/Snapshot.h"

namespace rt {

void FilterCache::paint(const Node& node, const Filter& filter, Painter& painter, const PaintState& state) {
    std::vector<Stamp> present;
    Painter recorder(present);
    // Recorded with a default state, so moving or fading the node through `state` does not discard
    // the picture.
    node.paint(recorder, {});
    if (present.empty()) return;

    if (present != content || filter.settings() != settings) {
        content = std::move(present);
        settings = filter.settings();
        const double scale = filter.resolution();
        const auto pixels = [scale](double units) {
            constexpr double kLargest = 4096;
            // At least one pixel, even for an area of no size.
            return static_cast<int>(std::clamp(std::ceil(units * scale), 1.0, kLargest));
        };
        area = node.boundsUnder({}).inflated(filter.margin());
        Bitmap bitmap =
            drawToBitmap(node, pixels(area.width), pixels(area.height),
                         Matrix::translation(-area.x, -area.y).then(Matrix::scaling(scale, scale)));
        filter.apply(bitmap);
        // Matches the area to whole pixels, so the picture is not squeezed: 10.3 units at scale 1
        // make 11 pixels and an area 11 wide.
        area.width = bitmap.width() / scale;
        area.height = bitmap.height() / scale;
        picture = Texture::fromBitmap(std::move(bitmap));
    }
    PaintState placed = state;
    placed.matrix = Matrix::translation(area.x, area.y).then(state.matrix);
    painter.draw(placed, {area.width, area.height}, 0xFFFFFF, picture, true);
}

}  // namespace rt
