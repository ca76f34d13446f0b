/*
 * Lays art out in strips that keep their length and strips that stretch, then lets sliced draw the
 * pairs of columns and rows. Layouts with equal caps go through columnsOf and rowsOf, so their
 * caps shrink when the size is too small. Uneven layouts list their strips through bandsOf, where
 * a stretched strip without room drops to 0 and the kept ones stay whole.
 */
#include "toolkit/slice/NineGridTools.h"

#include "toolkit/slice/SlicedSprite.h"

namespace toolkit {
namespace {

using Art = NineGridTools::Art;
using Result = NineGridTools::Result;

Bands columnsOf(const Art& art, int width, int cap) {
    return cappedBands(artWidth(art), width, cap, cap);
}

Bands rowsOf(const Art& art, int height, int cap) {
    return cappedBands(artHeight(art), height, cap, cap);
}

// With the first side held, art of 50 cut at 20 and drawn at 120 keeps 20 and stretches the other
// 30 to 100. If neither side is held the bands are empty, so the sprite gets no pieces.
Bands twoBands(double artLength, double length, double cut, bool holdsFirst, bool holdsLast) {
    if (holdsFirst) return bandsOf({kept(cut), {artLength - cut, length - cut}});
    if (holdsLast) return bandsOf({{cut, length - cut}, kept(artLength - cut)});
    return {};
}

}  // namespace

Result NineGridTools::getGrid9Bitmap(const Art& art, int width, int height, int cornerWidth,
                                     int cornerHeight) {
    return sliced(art, columnsOf(art, width, cornerWidth), rowsOf(art, height, cornerHeight));
}

Result NineGridTools::getGridLRUPBitmap(const Art& art, int width, int height, int cornerWidth,
                                        int cornerHeight) {
    const Bands columns = columnsOf(art, width, cornerWidth);
    const Bands rows = rowsOf(art, height, cornerHeight);
    const auto cross = sliced(art, {columns[1]}, {rows[0]});
    cross->addPieces(columns, {rows[1]});
    cross->addPieces({columns[1]}, {rows[2]});
    return cross;
}

Result NineGridTools::getGridCenterBitmap(const Art& art, int width, int height, int cornerWidth,
                                          int cornerHeight) {
    return sliced(art, {columnsOf(art, width, cornerWidth)[1]}, {rowsOf(art, height, cornerHeight)[1]});
}

Result NineGridTools::getGrid15Bitmap(const Art& art, int width, int band1, int band2, int side, int row1,
                                      int row2, int row3, int row4) {
    // The fifth row is whatever the four given ones leave of the art. No height is passed in: it
    // comes to the kept rows plus `band1` and `band2`.
    const int rest = artHeight(art) - row1 - row2 - row3 - row4;
    return sliced(
        art, columnsOf(art, width, side),
        bandsOf({kept(row1), stretched(row2, band1), kept(row3), stretched(row4, band2), kept(rest)}));
}

Result NineGridTools::getGrid15Bitmap2(const Art& art, int width, int offset, int height, int column1,
                                       int column2, int column3, int column4, int rowCap) {
    const int rest = artWidth(art) - column1 - column2 - column3 - column4;
    // At a width of 200 with kept columns of 20, 40 and 20, `half` is 60. An `offset` of 10 makes
    // the gaps 70 and 50, so the middle column spans 90 to 130, centred on 110 rather than 100.
    const double half = (width - column1 - column3 - rest) / 2.0;
    return sliced(art,
                  bandsOf({kept(column1), stretched(column2, half + offset), kept(column3),
                           stretched(column4, half - offset), kept(rest)}),
                  rowsOf(art, height, rowCap));
}

Result NineGridTools::getGrid5BitmapLR(const Art& art, int width, int leftCap, int center, int rightCap) {
    const int fixed = leftCap + center + rightCap;
    // Both gaps use the same span, so the art's centre piece must lie midway between its caps. Art
    // of 100 with 60 fixed has gaps of 20, and a width of 200 stretches them to 70.
    const Span between = stretched((artWidth(art) - fixed) / 2.0, (width - fixed) / 2.0);
    return sliced(art, bandsOf({kept(leftCap), between, kept(center), between, kept(rightCap)}),
                  wholeBand(artHeight(art)));
}

Result NineGridTools::getGrid3BitmapLR(const Art& art, int width, int cap) {
    return sliced(art, columnsOf(art, width, cap), wholeBand(artHeight(art)));
}

Result NineGridTools::getGrid3BitmapUD(const Art& art, int height, int cap) {
    return sliced(art, wholeBand(artWidth(art)), rowsOf(art, height, cap));
}

Result NineGridTools::getGrid2BitmapLR(const Art& art, int width, int cut, std::string_view heldSide) {
    return sliced(art, twoBands(artWidth(art), width, cut, heldSide == "L", heldSide == "R"),
                  wholeBand(artHeight(art)));
}

Result NineGridTools::getGrid2BitmapUD(const Art& art, int height, int cut, std::string_view heldSide) {
    return sliced(art, wholeBand(artWidth(art)),
                  twoBands(artHeight(art), height, cut, heldSide == "U", heldSide == "D"));
}

}  // namespace toolkit
