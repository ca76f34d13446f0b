#pragma once

#include <functional>
#include <memory>

#include "runtime/display/Gpu.h"

namespace rt {

/// The pixels behind a texture and its sub-textures. It knows how to get them again, so it need not keep a
/// copy beside the GPU's and still survives a lost context.
class TextureSource {
public:
    using Loader = std::function<Bitmap()>;

    /// `decoded`, when given, spares the first upload its call of `load`.
    TextureSource(int width, int height, Loader load, Bitmap decoded = {});

    int width() const { return width_; }
    int height() const { return height_; }
    /// The GPU's copy, uploaded if need be; null when that has failed.
    GpuTexture* uploaded(Gpu& gpu);
    void release() { uploaded_.reset(); }

private:
    int width_;
    int height_;
    Loader load_;
    Bitmap decoded_;
    std::unique_ptr<GpuTexture> uploaded_;
    bool failed_ = false;
};

}  // namespace rt
