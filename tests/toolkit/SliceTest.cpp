/*
 * Checks how the slicing tools cut art and fit the pieces to a new size. One group of tests draws
 * the result and compares every pixel: `art` paints each pixel with its own position, an `Axis`
 * describes which art columns or rows should appear, and `expectPixels` joins the two. The other
 * group lists the pieces as text through `pieces`, which also shows scaling that pixels could not
 * show exactly.
 */
#include <gtest/gtest.h>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Image.h"
#include "support/Harness.h"
#include "toolkit/slice/ImgTools.h"
#include "toolkit/slice/NineGridTools.h"

namespace toolkit {
namespace {

/// `count` pixels of the result show the art's pixels from `first` on.
struct Stretch {
    int first;
    int count;
    bool advances = true;  ///< false for one pixel of art stretched over them all
};
using Axis = std::vector<Stretch>;

// Turns runs into one art index per result pixel. {0, 10}, {10, 30, false}, {11, 10} gives 0 to 9,
// then 10 thirty times, then 11 to 20: 50 entries, so the length is also the expected size.
std::vector<int> expand(const Axis& runs) {
    std::vector<int> sources;
    for (const Stretch& run : runs) {
        for (int index = 0; index < run.count; ++index)
            sources.push_back(run.first + (run.advances ? index : 0));
    }
    return sources;
}

// Unique for coordinates up to 127. At 128 the doubled value is 256 and spills into the next byte,
// so larger art would give ambiguous colours. The low byte stays 0, so no colour equals the white
// margin.
std::uint32_t colorAt(int x, int y) {
    return 0xFF000000u | (2 * x) << 16 | (2 * y) << 8;
}

class SliceTest : public testing::Test {
protected:
    /// Art whose every pixel tells where it is, cut from a sheet with a white margin.
    static rt::Ptr<rt::Texture> art(int width, int height) {
        rt::Bitmap sheet(width + 8, height + 8, 0xFFFFFFFF);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) sheet.setPixel(x + 4, y + 4, colorAt(x, y));
        }
        // The art starts at (4, 4) of the sheet, so a slice that ignores the region's offset or
        // reaches past its edge picks up white or shifted pixels.
        return rt::Texture::fromBitmap(std::move(sheet))->subTexture({4, 4, 1.0 * width, 1.0 * height});
    }

    void expectPixels(const rt::Ptr<rt::Sprite>& result, const Axis& across, const Axis& down) {
        const std::vector<int> columns = expand(across);
        const std::vector<int> rows = expand(down);
        ASSERT_EQ(result->bounds(), (rt::Rect{0, 0, 1.0 * columns.size(), 1.0 * rows.size()}));
        // Clears the result of an earlier call in the same test. Each result lies at the origin,
        // so shot and result coordinates agree.
        rt::stage().removeChildren();
        rt::stage().addChild(result);
        const rt::Bitmap shot = harness.screenshot();
        for (int y = 0; y < std::ssize(rows); ++y) {
            for (int x = 0; x < std::ssize(columns); ++x) {
                // Stops at the first wrong pixel instead of reporting thousands.
                ASSERT_EQ(shot.pixel(x, y), colorAt(columns[x], rows[y])) << "at " << x << ", " << y;
            }
        }
    }

    /// Each piece as "x,y WxH<art width x art height".
    static std::vector<std::string> pieces(const rt::Ptr<rt::Sprite>& result) {
        std::vector<std::string> all;
        for (const auto& child : result->children()) {
            // The cast to a reference throws if a child is not an image, so the list cannot
            // silently leave one out.
            const auto& piece = dynamic_cast<const rt::Image&>(*child);
            std::ostringstream text;
            text << piece.x() << ',' << piece.y() << ' ' << piece.width() << 'x' << piece.height() << '<'
                 << piece.texture()->width() << 'x' << piece.texture()->height();
            all.push_back(text.str());
        }
        return all;
    }

    using Pieces = std::vector<std::string>;
    support::Harness harness;
};

TEST_F(SliceTest, NineSliceKeepsItsCornersAndStretchesTheRest) {
    // Art of 21 by 13 with insets of 10 and 6 leaves a middle of one pixel each way. It is
    // stretched to 50 - 20 = 30 and 40 - 12 = 28, and with a single source pixel the expected
    // colours are exact.
    expectPixels(NineGridTools::getGrid9Bitmap(art(21, 13), 50, 40, 10, 6),
                 {{0, 10}, {10, 30, false}, {11, 10}}, {{0, 6}, {6, 28, false}, {7, 6}});
    expectPixels(NineGridTools::getGrid9Bitmap(art(40, 30), 40, 30, 10, 6), {{0, 40}}, {{0, 30}});
}

TEST_F(SliceTest, ABandOfNoLengthLeavesItsNeighboursTouching) {
    // Two caps of 10 fill the width of 20, so art column 30 must follow column 9 directly, without
    // a seam.
    expectPixels(NineGridTools::getGrid9Bitmap(art(40, 30), 20, 30, 10, 6), {{0, 10}, {30, 10}}, {{0, 30}});
    // Down the art the runs are 4, 1, 6 and 9, which leaves 30 - 20 = 10 for the last piece. The
    // stretches get 12 and 0 rows, so the run of 9 vanishes.
    expectPixels(NineGridTools::getGrid15Bitmap(art(20, 30), 20, 12, 0, 5, 4, 1, 6, 9), {{0, 20}},
                 {{0, 4}, {4, 12, false}, {5, 6}, {20, 10}});
}

TEST_F(SliceTest, ACentrePieceStandsBetweenTwoStretches) {
    // The fixed runs are 4, 8 and 20 - 14 = 6, leaving 58 - 18 = 40 to stretch. The 7 shifts the
    // centre piece right: 20 + 7 = 27 before it and 20 - 7 = 13 after it.
    expectPixels(NineGridTools::getGrid15Bitmap2(art(20, 10), 58, 7, 10, 4, 1, 8, 1, 3),
                 {{0, 4}, {4, 27, false}, {5, 8}, {13, 13, false}, {14, 6}}, {{0, 10}});
    expectPixels(NineGridTools::getGrid5BitmapLR(art(20, 10), 48, 4, 8, 6),
                 {{0, 4}, {4, 15, false}, {5, 8}, {13, 15, false}, {14, 6}}, {{0, 10}});

    // An odd remainder is halved and not rounded: 39 - 18 = 21 gives 10.5 each side, so the centre
    // piece stands at 4 + 10.5 = 14.5.
    const auto odd = NineGridTools::getGrid15Bitmap2(art(20, 10), 39, 0, 10, 4, 1, 8, 1, 3);
    EXPECT_EQ(odd->getChildAt(2)->x(), 14.5);
    EXPECT_EQ(odd->width(), 39);
}

TEST_F(SliceTest, TheLastTileIsCroppedNotSquashed) {
    // Between insets of 30 the tile is 40 long and 130 - 60 = 70 has to be filled: one whole tile,
    // then the first 30 pixels of the next.
    const Axis axis{{0, 30}, {30, 40}, {30, 30}, {70, 30}};
    expectPixels(ImgTools::copyBmpData2(art(100, 100), 130, 130, 30, 30, 30, 30), axis, axis);
    expectPixels(ImgTools::copyBmpData2(art(20, 20), 30, 11, 4, 3, 6, 8), {{0, 4}, {4, 10}, {4, 10}, {14, 6}},
                 {{0, 3}, {12, 8}});
}

TEST_F(SliceTest, SquashedRemaindersShowTheWholeTile) {
    EXPECT_EQ(pieces(ImgTools::copyBmpDataLMR(art(20, 5), 30, 4, 6)),
              (Pieces{"0,0 4x5<4x5", "4,0 10x5<10x5", "14,0 10x5<10x5", "24,0 6x5<6x5"}));
    // The 25 - 4 - 6 = 15 pixels take one tile of 10 and a second squeezed into 5, still showing
    // all 10 rows of its art.
    EXPECT_EQ(pieces(ImgTools::copyBmpDataUMD(art(5, 20), 25, 4, 6)),
              (Pieces{"0,0 5x4<5x4", "0,4 5x10<5x10", "0,14 5x5<5x10", "0,19 5x6<5x6"}));

    // With insets only at the left and the top: a corner, two edges and the centre.
    const auto tile = art(12, 12);
    // The variants differ in where they tile. The space is 15 by 11 for a tile of 10 by 10:
    // `copyBmpData` stretches across and tiles down, `copyBmpData4` does the reverse, and
    // `copyBmpData3` stretches the edges but tiles the centre both ways.
    EXPECT_EQ(pieces(ImgTools::copyBmpData(tile, 17, 13, 2, 2, 0, 0)),
              (Pieces{"0,0 2x2<2x2", "2,0 15x2<10x2", "0,2 2x10<2x10", "2,2 15x10<10x10", "0,12 2x1<2x10",
                      "2,12 15x1<10x10"}));
    EXPECT_EQ(pieces(ImgTools::copyBmpData4(tile, 17, 13, 2, 2, 0, 0)),
              (Pieces{"0,0 2x2<2x2", "2,0 10x2<10x2", "12,0 5x2<10x2", "0,2 2x11<2x10", "2,2 10x11<10x10",
                      "12,2 5x11<10x10"}));
    EXPECT_EQ(pieces(ImgTools::copyBmpData3(tile, 17, 13, 2, 2, 0, 0)),
              (Pieces{"0,0 2x2<2x2", "2,0 15x2<10x2", "0,2 2x11<2x10", "2,2 10x10<10x10", "12,2 5x10<10x10",
                      "2,12 10x1<10x10", "12,12 5x1<10x10"}));
}

TEST_F(SliceTest, PartialAndTwoSlices) {
    const auto frame = art(30, 30);
    // The centre alone, still placed at its inset. The next call adds the four edges but no
    // corners.
    EXPECT_EQ(pieces(NineGridTools::getGridCenterBitmap(frame, 50, 40, 10, 5)), Pieces{"10,5 30x30<10x20"});
    EXPECT_EQ(pieces(NineGridTools::getGridLRUPBitmap(frame, 50, 40, 10, 5)),
              (Pieces{"10,0 30x5<10x5", "0,5 10x30<10x20", "10,5 30x30<10x20", "40,5 10x30<10x20",
                      "10,35 30x5<10x5"}));
    EXPECT_EQ(pieces(NineGridTools::getGrid2BitmapLR(frame, 50, 10)),
              (Pieces{"0,0 10x30<10x30", "10,0 40x30<20x30"}));
    // With "D" the upper 10 rows are stretched to 50 - 10 = 40, and the lower 20 follow at their
    // own height.
    EXPECT_EQ(pieces(NineGridTools::getGrid2BitmapUD(frame, 50, 10, "D")),
              (Pieces{"0,0 30x40<30x10", "0,40 30x20<30x20"}));
    // A vertical direction means nothing to the horizontal cut, which yields no pieces.
    EXPECT_EQ(pieces(NineGridTools::getGrid2BitmapLR(frame, 50, 10, "U")), Pieces{});
}

TEST_F(SliceTest, CapsThatDoNotFitShrinkAndArtWithoutAMiddleEnds) {
    // Two caps of 10 do not fit into 12, so each is squeezed to 6.
    EXPECT_EQ(pieces(NineGridTools::getGrid3BitmapLR(art(30, 5), 12, 10)),
              (Pieces{"0,0 6x5<10x5", "6,0 6x5<10x5"}));
    // Insets of 5 and 5 use up all 10 columns. The tile has no width and could never fill the gap,
    // so just the two caps are made.
    EXPECT_EQ(ImgTools::copyBmpDataLMR(art(10, 5), 100, 5, 5)->numChildren(), 2);
}

}  // namespace
}  // namespace toolkit
