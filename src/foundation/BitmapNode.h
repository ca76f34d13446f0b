#pragma once

#include "runtime/display/Bitmap.h"
#include "runtime/display/Image.h"

namespace foundation {

/// An image that keeps its bitmap, so that the picture can be worked on again.
class BitmapNode : public rt::Image {
public:
    explicit BitmapNode(rt::Bitmap bitmap, bool smoothing = false) : Image(nullptr) {
        setBitmapData(std::move(bitmap));
        setSmoothing(smoothing);
    }

    const rt::Bitmap& bitmapData() const { return bitmap_; }
    void setBitmapData(rt::Bitmap bitmap) {
        bitmap_ = std::move(bitmap);
        setTexture(rt::Texture::fromBitmap(bitmap_));
        readjustSize();
    }

private:
    rt::Bitmap bitmap_;
};

}  // namespace foundation
