#include <SDL_image.h>

#include "runtime/sdl/Surface.h"

namespace rt {
namespace {

constexpr int kLargestSide = 8192;

/// Looks at a PNG's header, so that a few hostile bytes cannot ask for gigabytes.
bool claimsAbsurdSize(std::string_view png) {
    constexpr size_t kWidthAt = 16;
    constexpr size_t kHeightAt = 20;
    const auto number = [&](size_t at) {
        std::uint32_t value = 0;
        for (const char byte : png.substr(at, 4)) value = value << 8 | static_cast<unsigned char>(byte);
        return value;
    };
    return png.size() < kHeightAt + 4 || number(kWidthAt) > kLargestSide || number(kHeightAt) > kLargestSide;
}

}  // namespace

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
    const bool png = bytes.starts_with("\x89PNG");
    if (png ? claimsAbsurdSize(bytes) : !bytes.starts_with("\xFF\xD8") && !bytes.starts_with("GIF8"))
        return std::nullopt;
    const Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (!surface || surface->w > kLargestSide || surface->h > kLargestSide) return std::nullopt;
    Bitmap bitmap = toBitmap(*surface);
    if (bitmap.empty()) return std::nullopt;
    return bitmap;
}

bool Bitmap::save(const std::string& path) const {
    const Surface surface = viewOf(*this);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace rt
