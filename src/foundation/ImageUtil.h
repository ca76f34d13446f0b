#pragma once

#include "foundation/BitmapNode.h"
#include "foundation/TreeOps.h"

namespace foundation {

/// Resamples, cuts, turns and overlays bitmaps. An empty bitmap stands for none.
struct ImageUtil {
    static constexpr rt::Point ZeroPoint{};

    /// The codes of `Flip`.
    enum FlipCode { kVertical = 1, kHorizontal = 2, kRotateRight = 3, kRotateLeft = 4 };

    /// A size of 0 stands for the source's own.
    struct StretchOptions {
        int width = 0, high = 0;
        int left = 0, top = 0, right = 0, bottom = 0;
        int flip = 0;
    };

    /// The whole source, smoothed, at exactly this size.
    static rt::Bitmap ZoomBitmapData(const rt::Bitmap& source, int width, int height);
    /// A rectangle of the source; transparent where it lies outside.
    static rt::Bitmap ExtractBitmapData(const rt::Bitmap& source, int x, int y, int width, int height);
    static rt::Bitmap ScaleBitmapData(const rt::Bitmap& source, double scaleX, double scaleY);

    /// Blends the source onto the target.
    static void MergeAndChangeBitmapData(rt::Bitmap& target, const rt::Bitmap& source, int x = 0, int y = 0);
    /// The upper one blended over the lower one, in the lower one's size.
    static rt::Bitmap MergeBitmapData(const rt::Bitmap& lower, const rt::Bitmap& upper);

    /// Any other code leaves the picture as it is.
    static rt::Bitmap Flip(const rt::Bitmap& source, int code);
    static rt::Bitmap VerticalFlip(const rt::Bitmap& source);
    static rt::Bitmap HorizontalFlip(const rt::Bitmap& source);
    static rt::Bitmap RightRotateFlip(const rt::Bitmap& source);
    static rt::Bitmap LeftRotateFlip(const rt::Bitmap& source);

    /// The nine-slice stretch: the corners keep their size.
    static rt::Bitmap stretchBitmapData(const rt::Bitmap& source, int width, int height, int left = 0,
                                        int top = 0, int right = 0, int bottom = 0);
    /// The nine-slice stretch, then a flip.
    static rt::Bitmap StretchBitmapData(const rt::Bitmap& source, const StretchOptions& options);

    // The same on bitmaps that are on display.
    static rt::Ptr<BitmapNode> CreateSmoothingBitmap(rt::Bitmap bitmap);
    static rt::Ptr<BitmapNode> ZoomBitmap(const rt::Bitmap& source, int width, int height);
    static rt::Ptr<BitmapNode> MergeBitmap(const BitmapNode& lower, const BitmapNode& upper);
    /// False for no node.
    static bool ScaleBitmap(BitmapNode* node, double scaleX, double scaleY);
    static bool SetBitmapSmoothing(NodeRef node, bool smoothing = true) {
        return TreeOps::SetBitmapSmoothing(node, smoothing);
    }
};

/// Not the display tree's `rt::Image`.
using Image = ImageUtil;

}  // namespace foundation
