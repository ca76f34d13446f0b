#pragma once

#include <array>
#include <bitset>

#include "runtime/display/Bitmap.h"
#include "treasure/rules/Level.h"

namespace rt {
class Container;
}

namespace treasure {

/// Frames the open part of a map: every wall cell gets a tile put together from the pieces of two outlines.
class DrawFrameHelper {
public:
    /// The side of a corner piece.
    static constexpr int kCorner = 15;
    /// A picture and its nine pieces, numbered in reading order.
    enum Piece {
        Whole,
        TopLeft,
        Top,
        TopRight,
        Left,
        Centre,
        Right,
        BottomLeft,
        Bottom,
        BottomRight,
        kPieces
    };
    using Pieces = std::array<rt::Bitmap, kPieces>;

    /// Which of a cell's eight neighbours are open, in reading order.
    using Pattern = std::bitset<8>;

    static Pieces extract(const rt::Bitmap& picture);
    /// Everything outside the map counts as wall.
    static Pattern patternOf(const CodeGrid& map, Cell cell);

    DrawFrameHelper(Pieces inner, Pieces outer);

    /// Adds a dark square for every open cell and a tile for every wall beside one.
    void draw(rt::Container& target, const CodeGrid& map) const;
    rt::Bitmap drawWall(Pattern open) const;
    /// A tile filled with the middle of the inner outline.
    rt::Bitmap drawCentre() const;
    /// A piece of the outer outline; its edges are a cell long.
    const rt::Bitmap& outerPiece(Piece piece) const { return outBmp_[piece]; }

private:
    Pieces inBmp_;
    Pieces outBmp_;
};

}  // namespace treasure
