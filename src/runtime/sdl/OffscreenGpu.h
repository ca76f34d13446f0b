#pragma once

#include <optional>

#include "runtime/sdl/SdlGpu.h"
#include "runtime/sdl/SdlWindow.h"

namespace rt {

/// The real renderer without a display. It is opened when first used, since that takes a while.
class OffscreenGpu : public Gpu {
public:
    std::unique_ptr<GpuTexture> upload(const Bitmap& bitmap) override { return opened().upload(bitmap); }
    Bitmap drawToBitmap(const DrawList& list, int width, int height) override {
        return opened().drawToBitmap(list, width, height);
    }

    SdlGpu& opened() {
        constexpr int kWidth = 640;
        constexpr int kHeight = 960;
        if (!gpu_) gpu_.emplace(window_.emplace(kWidth, kHeight).handle());
        return *gpu_;
    }

private:
    std::optional<SdlWindow> window_;
    std::optional<SdlGpu> gpu_;
};

}  // namespace rt
