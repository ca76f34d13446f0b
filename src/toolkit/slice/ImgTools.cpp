/*
 * Turns a size and insets into column and row bands and hands them to sliced, which draws a piece
 * for each pair. The variants differ in the bands they choose: cappedBands gives one stretched
 * middle, tiledBands a repeated one, and wholeBand leaves an axis at the art's own length. Missing
 * art measures 0 and yields an empty sprite.
 */
#include "toolkit/slice/ImgTools.h"

#include "toolkit/slice/SlicedSprite.h"

namespace toolkit {

using enum Remainder;

ImgTools::Result ImgTools::copyBmpDataLMR(const Art& art, int width, int left, int right) {
    return sliced(art, tiledBands(artWidth(art), width, left, right, Squashed), wholeBand(artHeight(art)));
}

ImgTools::Result ImgTools::copyBmpDataUMD(const Art& art, int height, int top, int bottom) {
    return sliced(art, wholeBand(artWidth(art)), tiledBands(artHeight(art), height, top, bottom, Squashed));
}

ImgTools::Result ImgTools::copyBmpData(const Art& art, int width, int height, int left, int top, int right,
                                       int bottom) {
    return sliced(art, cappedBands(artWidth(art), width, left, right),
                  tiledBands(artHeight(art), height, top, bottom, Squashed));
}

ImgTools::Result ImgTools::copyBmpData2(const Art& art, int width, int height, int left, int top, int right,
                                        int bottom) {
    // Cropping keeps the art's scale in the last tile of each axis, so a pattern is cut off there
    // instead of being squeezed.
    return sliced(art, tiledBands(artWidth(art), width, left, right, Cropped),
                  tiledBands(artHeight(art), height, top, bottom, Cropped));
}

ImgTools::Result ImgTools::copyBmpData3(const Art& art, int width, int height, int left, int top, int right,
                                        int bottom) {
    const Bands columns = cappedBands(artWidth(art), width, left, right);
    const Bands rows = cappedBands(artHeight(art), height, top, bottom);
    // The centre needs its own pass, since pairing its tiled columns with the edge rows would tile
    // the edges too. The top and bottom rows come first, then the sides.
    const auto panel = sliced(art, columns, {rows.front(), rows.back()});
    panel->addPieces({columns.front(), columns.back()}, {rows[1]});
    panel->addPieces(tilesOf(columns[1], Squashed), tilesOf(rows[1], Squashed));
    return panel;
}

ImgTools::Result ImgTools::copyBmpData4(const Art& art, int width, int height, int left, int top, int right,
                                        int bottom) {
    return sliced(art, tiledBands(artWidth(art), width, left, right, Squashed),
                  cappedBands(artHeight(art), height, top, bottom));
}

}  // namespace toolkit
