#pragma once

#include <string>

#include "runtime/core/Object.h"
#include "runtime/display/Geometry.h"

namespace rt {

class Bitmap;
class TextureSource;

/// A picture that images show, or a rectangle of one.
class Texture {
public:
    static Ptr<Texture> fromBitmap(Bitmap bitmap);
    /// From the bytes of a picture file; null when they are not one.
    static Ptr<Texture> fromBytes(std::string bytes);
    /// From a shipped PNG file, such as "embedded/libao1.png", which is decoded when first drawn.
    /// Null, and reported as missing, when there is none.
    static Ptr<Texture> fromShipped(const std::string& relativePath);

    Texture(Ptr<TextureSource> source, const Rect& region, bool whole);

    /// A texture that shares these pixels. `area` may be fractional.
    Ptr<Texture> subTexture(const Rect& area) const;

    double width() const { return region_.width; }
    double height() const { return region_.height; }
    /// Frees the GPU memory of a whole texture; a sub-texture leaves its parent alone. Either can still be
    /// drawn afterwards, at the cost of a new upload.
    void dispose();
    bool disposed() const { return disposed_; }

    TextureSource& source() const { return *source_; }
    /// Where this texture lies in its source.
    const Rect& region() const { return region_; }

private:
    Ptr<TextureSource> source_;
    Rect region_;
    bool whole_;
    bool disposed_ = false;
};

}  // namespace rt
