#include "foundation/ImageUtil.h"

#include <array>

namespace foundation {
namespace {

using rt::Bitmap;

Bitmap transformed(const Bitmap& source, int width, int height, const rt::Matrix& transform, bool smoothing) {
    Bitmap result(width, height);
    if (!source.empty() && !result.empty()) result.draw(source, transform, smoothing);
    return result;
}

/// One of the three bands of a nine-slice along one axis.
struct Band {
    int from, length;
    int to, targetLength;
    bool stretches;
};

std::array<Band, 3> bands(int length, int targetLength, int before, int after) {
    return {{{0, before, 0, before, false},
             {before, length - before - after, before, targetLength - before - after, true},
             {length - after, after, targetLength - after, after, false}}};
}

void drawSlice(Bitmap& target, const Bitmap& source, const Band& column, const Band& row) {
    if (column.length <= 0 || column.targetLength <= 0 || row.length <= 0 || row.targetLength <= 0) return;
    Bitmap piece = ImageUtil::ExtractBitmapData(source, column.from, row.from, column.length, row.length);
    const bool stretches = column.stretches || row.stretches;
    if (stretches) piece = ImageUtil::ZoomBitmapData(piece, column.targetLength, row.targetLength);
    target.copyPixels(piece, piece.rect(), {1.0 * column.to, 1.0 * row.to}, stretches);
}

}  // namespace

Bitmap ImageUtil::ZoomBitmapData(const Bitmap& source, int width, int height) {
    if (source.empty()) return {width, height};
    return transformed(source, width, height,
                       rt::Matrix::scaling(1.0 * width / source.width(), 1.0 * height / source.height()),
                       true);
}

Bitmap ImageUtil::ExtractBitmapData(const Bitmap& source, int x, int y, int width, int height) {
    Bitmap result(width, height);
    result.copyPixels(source, {1.0 * x, 1.0 * y, 1.0 * width, 1.0 * height}, ZeroPoint);
    return result;
}

Bitmap ImageUtil::ScaleBitmapData(const Bitmap& source, double scaleX, double scaleY) {
    return transformed(source, static_cast<int>(source.width() * scaleX),
                       static_cast<int>(source.height() * scaleY), rt::Matrix::scaling(scaleX, scaleY), true);
}

void ImageUtil::MergeAndChangeBitmapData(Bitmap& target, const Bitmap& source, int x, int y) {
    target.copyPixels(source, source.rect(), {1.0 * x, 1.0 * y}, true);
}

Bitmap ImageUtil::MergeBitmapData(const Bitmap& lower, const Bitmap& upper) {
    if (lower.empty()) return upper;
    Bitmap result = lower;
    MergeAndChangeBitmapData(result, upper);
    return result;
}

Bitmap ImageUtil::Flip(const Bitmap& source, int code) {
    switch (code) {
        case kVertical:
            return VerticalFlip(source);
        case kHorizontal:
            return HorizontalFlip(source);
        case kRotateRight:
            return RightRotateFlip(source);
        case kRotateLeft:
            return LeftRotateFlip(source);
        default:
            return source;
    }
}

Bitmap ImageUtil::VerticalFlip(const Bitmap& source) {
    return transformed(source, source.width(), source.height(), {1, 0, 0, -1, 0, source.rect().height},
                       false);
}

Bitmap ImageUtil::HorizontalFlip(const Bitmap& source) {
    return transformed(source, source.width(), source.height(), {-1, 0, 0, 1, source.rect().width, 0}, false);
}

Bitmap ImageUtil::RightRotateFlip(const Bitmap& source) {
    return transformed(source, source.height(), source.width(), {0, 1, -1, 0, source.rect().height, 0},
                       false);
}

Bitmap ImageUtil::LeftRotateFlip(const Bitmap& source) {
    return transformed(source, source.height(), source.width(), {0, -1, 1, 0, 0, source.rect().width}, false);
}

Bitmap ImageUtil::stretchBitmapData(const Bitmap& source, int width, int height, int left, int top, int right,
                                    int bottom) {
    Bitmap result(width == 0 ? source.width() : width, height == 0 ? source.height() : height);
    for (const Band& row : bands(source.height(), result.height(), top, bottom)) {
        for (const Band& column : bands(source.width(), result.width(), left, right))
            drawSlice(result, source, column, row);
    }
    return result;
}

Bitmap ImageUtil::StretchBitmapData(const Bitmap& source, const StretchOptions& options) {
    return Flip(stretchBitmapData(source, options.width, options.high, options.left, options.top,
                                  options.right, options.bottom),
                options.flip);
}

rt::Ptr<BitmapNode> ImageUtil::CreateSmoothingBitmap(Bitmap bitmap) {
    return rt::make<BitmapNode>(std::move(bitmap), true);
}

rt::Ptr<BitmapNode> ImageUtil::ZoomBitmap(const Bitmap& source, int width, int height) {
    return CreateSmoothingBitmap(ZoomBitmapData(source, width, height));
}

rt::Ptr<BitmapNode> ImageUtil::MergeBitmap(const BitmapNode& lower, const BitmapNode& upper) {
    return rt::make<BitmapNode>(MergeBitmapData(lower.bitmapData(), upper.bitmapData()));
}

bool ImageUtil::ScaleBitmap(BitmapNode* node, double scaleX, double scaleY) {
    if (!node) return false;
    node->setBitmapData(ScaleBitmapData(node->bitmapData(), scaleX, scaleY));
    node->setSmoothing(true);
    return true;
}

}  // namespace foundation
