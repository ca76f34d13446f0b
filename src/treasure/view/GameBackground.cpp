/*
 * Builds the board's frame from two named pictures, flattens it after drawing, and cuts the strip
 * that closes a tall map's window from the same outline, so both match.
 */
#include "treasure/view/GameBackground.h"

#include "app/AssetsManager.h"
#include "foundation/ImageUtil.h"

namespace treasure {
namespace {

constexpr int kEndCapWidth = 30;
constexpr int kLastCapOffset = 50;

DrawFrameHelper::Pieces piecesOf(const std::string& name) {
    return DrawFrameHelper::extract(app::AssetsManager::getBitmapData(name));
}

}  // namespace

GameBackground::GameBackground() : drawObject_(piecesOf("BK_IN"), piecesOf("BK_OUT")) {}

void GameBackground::Draw(const CodeGrid& map) {
    Clear();
    drawObject_.draw(*this, map);
    flatten();
}

void GameBackground::Clear() {
    // Undoes the flattening before the children change; Draw flattens again once the new ones are
    // in.
    unflatten();
    removeChildren();
}

rt::Bitmap GameBackground::drawEndLine(int firstRow, int lastRow) const {
    const rt::Bitmap& middle = drawObject_.outerPiece(DrawFrameHelper::Bottom);
    const rt::Bitmap cap = foundation::ImageUtil::ZoomBitmapData(middle, kEndCapWidth, middle.height());
    rt::Bitmap strip(DefaultScreenRow * BlockWidth + 2 * kEndLineOverhang, middle.height());
    const auto copy = [&](const rt::Bitmap& piece, double x) {
        strip.copyPixels(piece, piece.rect(), {x, 0});
    };
    // Strip x 0 lies kEndLineOverhang left of column 0, so the first cap begins 8 pixels before
    // firstRow's column, and the middle pieces, drawn later, overlap the rest of it.
    copy(cap, firstRow * BlockWidth);
    for (int row = firstRow; row <= lastRow; ++row) copy(middle, row * BlockWidth + kEndLineOverhang);
    copy(cap, lastRow * BlockWidth + kLastCapOffset);
    return strip;
}

}  // namespace treasure
