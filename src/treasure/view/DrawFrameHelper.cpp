/*
 * Draws the dark floor of a map and the outline around it, choosing each wall's tile by which of
 * its eight neighbours are open. draw groups the walls by that pattern, has drawWall build one
 * tile per pattern, packs the tiles on a shared sheet and places an image of the matching slot on
 * each wall. extract cuts the pieces from two pictures: the outer set gives edges and the corners
 * between two open sides, the inner set gives corners that touch an opening only diagonally, and
 * the centre fill.
 */
#include "treasure/view/DrawFrameHelper.h"

#include <map>

#include "foundation/ImageUtil.h"
#include "runtime/display/Container.h"
#include "runtime/display/Image.h"
#include "runtime/display/Texture.h"
#include "treasure/view/BoardGeometry.h"

namespace treasure {
namespace {

using foundation::ImageUtil;
using Frame = DrawFrameHelper;

constexpr double kSquareAlpha = 0.28;
constexpr rt::Point kOffset{0, 1};
constexpr int kSheetColumns = 16;

// The order must match kNeighbours, because patternOf sets bit i from kNeighbours[i] and drawWall
// reads the bits by these names. A wall whose only open neighbour is the one below has just bit
// Down, 6, set, which is pattern 64.
enum Side { UpLeft, Up, UpRight, Left, Right, DownLeft, Down, DownRight };
constexpr Cell kNeighbours[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
constexpr double kFar = BlockWidth - Frame::kCorner;

struct Edge {
    Side side;
    Frame::Piece piece;
    rt::Point at;
};
constexpr Edge kEdges[] = {{Left, Frame::Left, {0, 0}},
                           {Right, Frame::Right, {kFar, 0}},
                           {Up, Frame::Top, {0, 0}},
                           {Down, Frame::Bottom, {0, kFar}}};

struct Corner {
    Side across, along, diagonal;
    Frame::Piece outer, inner;
    rt::Point at;
};
constexpr Corner kCorners[] = {{Left, Up, UpLeft, Frame::TopLeft, Frame::BottomRight, {0, 0}},
                               {Left, Down, DownLeft, Frame::BottomLeft, Frame::TopRight, {0, kFar}},
                               {Right, Up, UpRight, Frame::TopRight, Frame::BottomLeft, {kFar, 0}},
                               {Right, Down, DownRight, Frame::BottomRight, Frame::TopLeft, {kFar, kFar}}};

// Cells outside the map count as closed, so patternOf can ask about the neighbours of border
// cells. Each map line must hold at least DefaultScreenRow codes.
bool isOpen(const CodeGrid& map, Cell cell) {
    return cell.line >= 0 && cell.line < std::ssize(map) && cell.row >= 0 && cell.row < DefaultScreenRow &&
           !IsWallType(map[cell.line][cell.row]);
}

rt::Rect slotOf(int index) {
    const rt::Point corner = cornerOf({index / kSheetColumns, index % kSheetColumns});
    return {corner.x, corner.y, BlockWidth, BlockHeight};
}

}  // namespace

Frame::Pieces DrawFrameHelper::extract(const rt::Bitmap& picture) {
    // The cuts lie kCorner from each side, so the picture must be over 30 pixels wide and high for
    // the middle pieces to have a size. For i = 5, x is 2 and y is 1, and the piece lands at
    // TopLeft + 5, which is Right.
    const int xs[] = {0, kCorner, picture.width() - kCorner, picture.width()};
    const int ys[] = {0, kCorner, picture.height() - kCorner, picture.height()};
    Pieces pieces{picture};
    for (int i = 0; i < 9; ++i) {
        const int x = i % 3, y = i / 3;
        pieces[TopLeft + i] =
            ImageUtil::ExtractBitmapData(picture, xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]);
    }
    return pieces;
}

Frame::Pattern DrawFrameHelper::patternOf(const CodeGrid& map, Cell cell) {
    Pattern open;
    for (std::size_t side = 0; side < open.size(); ++side) {
        open[side] = isOpen(map, {cell.line + kNeighbours[side].line, cell.row + kNeighbours[side].row});
    }
    return open;
}

DrawFrameHelper::DrawFrameHelper(Pieces inner, Pieces outer)
    : inBmp_(std::move(inner)), outBmp_(std::move(outer)) {
    for (const Piece side : {Left, Right})
        outBmp_[side] = ImageUtil::ZoomBitmapData(outBmp_[side], kCorner, BlockHeight);
    for (const Piece side : {Top, Bottom})
        outBmp_[side] = ImageUtil::ZoomBitmapData(outBmp_[side], BlockWidth, kCorner);
}

rt::Bitmap DrawFrameHelper::drawWall(Pattern open) const {
    rt::Bitmap tile(BlockWidth, BlockHeight);
    const auto copy = [&](const rt::Bitmap& piece, rt::Point at) {
        tile.copyPixels(piece, piece.rect(), at);
    };
    for (const Edge& edge : kEdges) {
        if (open[edge.side]) copy(outBmp_[edge.piece], edge.at);
    }
    // Corners follow the edges because an outer corner lies over the ends of two edge strips. With
    // Left and Up open, the top left gets the outer TopLeft; with both closed and UpLeft open, it
    // gets the inner BottomRight; with just one open, the edge strip already runs through it.
    for (const Corner& corner : kCorners) {
        if (open[corner.across] && open[corner.along]) {
            copy(outBmp_[corner.outer], corner.at);
        } else if (!open[corner.across] && !open[corner.along] && open[corner.diagonal]) {
            copy(inBmp_[corner.inner], corner.at);
        }
    }
    return tile;
}

rt::Bitmap DrawFrameHelper::drawCentre() const {
    rt::Bitmap tile(BlockWidth, BlockHeight);
    const rt::Bitmap& centre = inBmp_[Centre];
    // An empty centre has no height, so without the check y would never advance.
    for (double y = 0; !centre.empty() && y < BlockHeight; y += centre.height()) {
        for (double x = 0; x < BlockWidth; x += centre.width())
            tile.copyPixels(centre, centre.rect(), {x, y});
    }
    return tile;
}

void DrawFrameHelper::draw(rt::Container& target, const CodeGrid& map) const {
    std::map<unsigned long, std::vector<Cell>> wallsByPattern;
    // The loops reach one cell beyond the map on each side, because an open cell on the border has
    // its frame outside the map.
    for (int line = -1; line <= std::ssize(map); ++line) {
        for (int row = -1; row <= DefaultScreenRow; ++row) {
            if (isOpen(map, {line, row})) {
                const auto square = target.add<rt::Quad>(BlockWidth, BlockHeight, 0x000000);
                square->setAlpha(kSquareAlpha);
                square->setPosition(cornerOf({line, row}) + kOffset);
            } else if (const Pattern open = patternOf(map, {line, row}); open.any()) {
                wallsByPattern[open.to_ulong()].push_back({line, row});
            }
        }
    }

    // One tile for each pattern, all on one sheet, so that the whole frame takes one draw call.
    rt::Bitmap sheet(kSheetColumns * BlockWidth,
                     static_cast<int>(slotOf(std::ssize(wallsByPattern)).bottom()));
    // Both loops walk the same unchanged map in key order, so a pattern keeps its slot number. The
    // sheet is sized by the slot after the last, which leaves it one row high even when there are
    // no patterns.
    for (int index = 0; const auto& walls : wallsByPattern) {
        const rt::Bitmap tile = drawWall(walls.first);
        const rt::Rect slot = slotOf(index++);
        sheet.copyPixels(tile, tile.rect(), {slot.x, slot.y});
    }
    const auto texture = rt::Texture::fromBitmap(std::move(sheet));
    for (int index = 0; const auto& walls : wallsByPattern) {
        const auto tile = texture->subTexture(slotOf(index++));
        for (const Cell cell : walls.second)
            target.add<rt::Image>(tile)->setPosition(cornerOf(cell) + kOffset);
    }
}

}  // namespace treasure
