#pragma once

#include <vector>

#include "ftue/step/FtueItem.h"
#include "runtime/display/Image.h"

namespace ftue {

/// A cell's neighbours in reading order, as the bits of a mask.
struct BorderType {
    enum : int {
        Null = 0,
        LeftTop = 1,
        Top = 2,
        RightTop = 4,
        Left = 8,
        Center = 16,
        Right = 32,
        LeftBottom = 64,
        Bottom = 128,
        RightBottom = 256,
        Default = 511,
    };
};

/// Draws a grid as dark tiles, with a frame along every border between a dark and a lit cell.
class DrawFrameHelper {
public:
    using Images = std::vector<rt::Ptr<rt::Image>>;

    /// The images, back to front. `darkTile` is one cell; `frameTile` shows that cell with a band centred on
    /// its border. Without `border`, the grid's outermost ring of cells is left undrawn.
    static Images createDrawFrame(const Grid& grid, const rt::Ptr<rt::Texture>& frameTile,
                                  const rt::Ptr<rt::Texture>& darkTile, bool border);
    /// The area that the last `createDrawFrame` drew, in the coordinates of its images.
    static rt::Rect getSizeRect();
};

}  // namespace ftue
