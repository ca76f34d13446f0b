#pragma once

#include <string_view>

#include "runtime/display/Sprite.h"
#include "runtime/display/Texture.h"

namespace toolkit {

/// Draws a small piece of art at any size by keeping some strips of it and stretching the others.
class NineGridTools {
public:
    using Art = rt::Ptr<rt::Texture>;
    using Result = rt::Ptr<rt::Sprite>;

    /// Keeps the four corners.
    static Result getGrid9Bitmap(const Art& art, int width, int height, int cornerWidth, int cornerHeight);
    /// The nine-slice without its corners.
    static Result getGridLRUPBitmap(const Art& art, int width, int height, int cornerWidth, int cornerHeight);
    /// The centre of the nine-slice alone, in its place.
    static Result getGridCenterBitmap(const Art& art, int width, int height, int cornerWidth,
                                      int cornerHeight);

    /// Five rows: `row2` is stretched to `band1` and `row4` to `band2`; the others and the sides are kept.
    static Result getGrid15Bitmap(const Art& art, int width, int band1, int band2, int side, int row1,
                                  int row2, int row3, int row4);
    /// Five columns: `column2` and `column4` share the free width, which puts `column3` `offset` right of its
    /// middle.
    static Result getGrid15Bitmap2(const Art& art, int width, int offset, int height, int column1,
                                   int column2, int column3, int column4, int rowCap);

    /// Keeps two caps and a centre piece.
    static Result getGrid5BitmapLR(const Art& art, int width, int leftCap, int center, int rightCap);
    static Result getGrid3BitmapLR(const Art& art, int width, int cap);
    static Result getGrid3BitmapUD(const Art& art, int height, int cap);
    /// Cuts the art at `cut`, keeps the side "L" or "R" and stretches the other to `width - cut`.
    static Result getGrid2BitmapLR(const Art& art, int width, int cut, std::string_view heldSide = "L");
    /// The same with the sides "U" and "D".
    static Result getGrid2BitmapUD(const Art& art, int height, int cut, std::string_view heldSide = "U");
};

}  // namespace toolkit
