/*
 * Uploads pixels when they are first needed, and loads them again once the GPU's copy is released
 * or no longer valid.
 */
#include "runtime/display/TextureSource.h"

#include <utility>

#include "runtime/core/Log.h"

namespace rt {

TextureSource::TextureSource(int width, int height, Loader load, Bitmap decoded)
    : width_(width), height_(height), load_(std::move(load)), decoded_(std::move(decoded)) {}

GpuTexture* TextureSource::uploaded(Gpu& gpu) {
    if (failed_ || (uploaded_ && uploaded_->valid())) return uploaded_.get();
    const Bitmap pixels = decoded_.empty() ? load_() : std::exchange(decoded_, {});
    uploaded_ = pixels.empty() ? nullptr : gpu.upload(pixels);
    // A failure is final: later calls return null without loading or logging again.
    failed_ = !uploaded_;
    if (failed_) log("a picture of {} x {} pixels could not be uploaded", width_, height_);
    return uploaded_.get();
}

}  // namespace rt
