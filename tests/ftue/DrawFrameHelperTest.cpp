/*
 * Checks that the frame around dark cells covers exactly the right pixels. A grid is built from a
 * bit pattern, drawn by DrawFrameHelper, and the resulting images are counted pixel by pixel
 * against a simple geometric rule. The last test also fixes which part of the frame tile each
 * piece is cut from.
 */
#include "ftue/view/DrawFrameHelper.h"

#include <gtest/gtest.h>

#include "runtime/display/Bitmap.h"
#include "support/Harness.h"

namespace ftue {
namespace {

constexpr rt::Point kCell{20, 30};
constexpr rt::Point kHalfSpan{2, 3};

class DrawFrameHelperTest : public testing::Test {
protected:
    /// Three by three cells in a dark ring; a set bit of `pattern` makes one dark.
    static Grid gridOf(int pattern) {
        Grid grid(5, std::vector(5, true));
        // Bit i goes to row i / 3 and column i % 3 inside the ring, so bit 4 is the centre cell,
        // grid[2][2].
        for (int i = 0; i < 9; ++i) grid[1 + i / 3][1 + i % 3] = pattern >> i & 1;
        return grid;
    }

    static bool isDarkAt(const Grid& grid, rt::Point point) {
        // Cells are drawn half a band in from the origin, which leaves room for the outer frame: 5
        // * 20 + 4 = 104 wide and 5 * 30 + 6 = 156 high.
        point = point - kHalfSpan;
        // The bounds test has to come first, since it keeps points off the grid from becoming
        // indexes.
        return rt::Rect{0, 0, 5 * kCell.x, 5 * kCell.y}.contains(point) &&
               grid[static_cast<size_t>(point.y / kCell.y)][static_cast<size_t>(point.x / kCell.x)];
    }

    // Testing four corners is enough: the 4 by 6 box around a point is smaller than a cell, so a
    // dark cell cannot touch it without covering a corner.
    static bool isNearDark(const Grid& grid, rt::Point point) {
        for (const double dx : {-kHalfSpan.x, kHalfSpan.x}) {
            for (const double dy : {-kHalfSpan.y, kHalfSpan.y}) {
                if (isDarkAt(grid, point + rt::Point{dx, dy})) return true;
            }
        }
        return false;
    }

    /// Compares each pixel's cover, as 'D' for every dark tile and 'f' for every frame piece on it.
    void expectSeamless(const Grid& grid, bool border) {
        const auto images = DrawFrameHelper::createDrawFrame(grid, frameTile, darkTile, border);
        // Takes no arguments and describes the drawing just made, so it is read after
        // createDrawFrame(). Without the border it is the inner three by three cells, starting at
        // 2 + 20 and 3 + 30.
        const rt::Rect area = DrawFrameHelper::getSizeRect();
        ASSERT_EQ(area, (border ? rt::Rect{0, 0, 104, 156} : rt::Rect{22, 33, 60, 90}));
        std::vector<std::string> cover(104 * 156);
        for (const auto& image : images) {
            const rt::Rect box = image->bounds();
            // An image reaching outside the area would also index outside cover below.
            ASSERT_EQ(box.intersected(area), box);
            for (double y = box.y; y < box.bottom(); ++y) {
                for (double x = box.x; x < box.right(); ++x) {
                    // Appending rather than setting makes an overlap visible as two letters and a
                    // gap as an empty string.
                    cover[static_cast<size_t>(y * 104 + x)] += image->texture() == darkTile ? 'D' : 'f';
                }
            }
        }
        for (double y = area.y; y < area.bottom(); ++y) {
            for (double x = area.x; x < area.right(); ++x) {
                // Pixel middles lie at halves, so no probe falls exactly on a cell edge.
                const rt::Point middle{x + 0.5, y + 0.5};
                const char* expected = isDarkAt(grid, middle) ? "D" : isNearDark(grid, middle) ? "f" : "";
                ASSERT_EQ(cover[static_cast<size_t>(y * 104 + x)], expected) << x << "," << y;
            }
        }
    }

    support::Harness harness;
    const rt::Ptr<rt::Texture> darkTile = rt::Texture::fromBitmap(rt::Bitmap(20, 30));
    // One cell plus half a band on each side: 20 + 4 by 30 + 6.
    const rt::Ptr<rt::Texture> frameTile = rt::Texture::fromBitmap(rt::Bitmap(24, 36));
};

TEST_F(DrawFrameHelperTest, EveryPatternIsFramedWithoutGapOrOverlap) {
    // Nine cells give 512 patterns. The loop stops at the first failing one, whose number is in
    // the trace.
    for (int pattern = 0; pattern < 512 && !HasFailure(); ++pattern) {
        SCOPED_TRACE(pattern);
        expectSeamless(gridOf(pattern), false);
    }
}

TEST_F(DrawFrameHelperTest, WithItsBorderTheRingIsDrawnAndFramedToo) {
    expectSeamless(gridOf(0b101'010'001), true);
}

TEST_F(DrawFrameHelperTest, ALitCellIsFramedWithTheBandsOuterEdgesAndInnerCorners) {
    // Where on the picture, and from where in the frame tile.
    std::vector<std::array<double, 4>> pieces;
    // Only bit 4 is clear, so the centre cell is the one lit cell, at 2 + 2 * 20 = 42 and 3 + 2 *
    // 30 = 63.
    for (const auto& image :
         DrawFrameHelper::createDrawFrame(gridOf(0b111'101'111), frameTile, darkTile, false)) {
        const rt::Rect source = image->texture()->region();
        if (image->texture() != darkTile) pieces.push_back({image->x(), image->y(), source.x, source.y});
    }
    // The order of the pieces is compared too. The top edge comes from row 33 of the tile, its
    // last three rows, because the frame belongs to the dark cell above.
    const decltype(pieces) expected{{42, 63, 2, 3}, {44, 63, 4, 33}, {60, 63, 20, 3}, {42, 66, 22, 6},
                                    {60, 66, 0, 6}, {42, 90, 2, 30}, {44, 90, 4, 0},  {60, 90, 20, 30}};
    EXPECT_EQ(pieces, expected);
}

}  // namespace
}  // namespace ftue
