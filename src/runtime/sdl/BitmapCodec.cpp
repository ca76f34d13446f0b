#include <SDL_image.h>

#include "runtime/display/PictureSize.h"
#include "runtime/sdl/Surface.h"

namespace rt {

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
    // Checked before decoding, so that a few hostile bytes cannot ask for gigabytes.
    const auto claimed = claimedSize(bytes);
    if (!claimed || isTooLarge(*claimed)) return std::nullopt;
    const Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (!surface || isTooLarge({surface->w, surface->h})) return std::nullopt;
    Bitmap bitmap = toBitmap(*surface);
    if (bitmap.empty()) return std::nullopt;
    return bitmap;
}

bool Bitmap::save(const std::string& path) const {
    const Surface surface = viewOf(*this);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace rt
