#pragma once

#include <memory>

#include "runtime/display/Bitmap.h"

namespace rt {

struct DrawList;

/// A picture in the GPU's memory.
class GpuTexture {
public:
    virtual ~GpuTexture() = default;
    /// False once the context that held it is lost or gone.
    virtual bool valid() const = 0;
};

/// What draws, handed in with `provide`.
class Gpu {
public:
    virtual ~Gpu() = default;

    /// Null when the picture cannot be uploaded.
    virtual std::unique_ptr<GpuTexture> upload(const Bitmap& bitmap) = 0;
    /// Draws onto a transparent picture and reads that back.
    virtual Bitmap drawToBitmap(const DrawList& list, int width, int height) = 0;
};

}  // namespace rt
