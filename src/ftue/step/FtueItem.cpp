/*
 * Both methods go by the alternative that the variant holds and not by tp.
 */
#include "ftue/step/FtueItem.h"

namespace ftue {

rt::Rect BackgroundShape::getShapeRect(rt::Point offset) const {
    const auto box = [offset](double x, double y, double width, double height) {
        return rt::Rect{x + offset.x, y + offset.y, width, height};
    };
    if (const auto* circle = std::get_if<Circle>(&shape)) {
        // Grows a point by r on each side: centre 100,100 with r 30 gives 70,70 and a size of 60
        // by 60.
        return box(circle->x, circle->y, 0, 0).inflated(circle->r);
    }
    if (const auto* rect = std::get_if<Rect>(&shape)) return box(rect->x, rect->y, rect->w, rect->h);
    if (const auto* oval = std::get_if<Ellipse>(&shape)) return box(oval->x, oval->y, oval->w, oval->h);
    return {};
}

const Grid* BackgroundShape::getOtherData() const {
    const auto* grid = std::get_if<Other>(&shape);
    // Points into the shape, so it must not outlive it.
    return grid ? &grid->otherData : nullptr;
}

}  // namespace ftue
