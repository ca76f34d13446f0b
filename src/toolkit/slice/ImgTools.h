#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/display/Texture.h"

namespace toolkit {

/// Draws a small piece of art at any size by keeping its corners and repeating what lies between the insets.
/// The last, partial tile is squashed unless it is said to be cropped.
class ImgTools {
public:
    using Art = rt::Ptr<rt::Texture>;
    using Result = rt::Ptr<rt::Sprite>;

    /// Tiled across, at the art's height.
    static Result copyBmpDataLMR(const Art& art, int width, int left, int right);
    /// Tiled down, at the art's width.
    static Result copyBmpDataUMD(const Art& art, int height, int top, int bottom);
    /// Stretched across and tiled down.
    static Result copyBmpData(const Art& art, int width, int height, int left, int top, int right,
                              int bottom);
    /// Tiled both ways, the last tiles cropped.
    static Result copyBmpData2(const Art& art, int width, int height, int left, int top, int right,
                               int bottom);
    /// The edges stretched and the centre tiled both ways.
    static Result copyBmpData3(const Art& art, int width, int height, int left, int top, int right,
                               int bottom);
    /// Tiled across and stretched down.
    static Result copyBmpData4(const Art& art, int width, int height, int left, int top, int right,
                               int bottom);
};

}  // namespace toolkit
