/*
 * Converts between SDL surfaces and bitmaps: one way copies the pixels as 32-bit ARGB, the other
 * wraps the bitmap's own memory.
 */
#include "runtime/sdl/Surface.h"

namespace rt {

Bitmap toBitmap(SDL_Surface& surface) {
    if (SDL_ISPIXELFORMAT_INDEXED(surface.format->format) || SDL_HasColorKey(&surface)) {
        const Surface direct(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
        if (!direct) return {};
        // The call below tests for a colour key again, so a key left on the converted surface
        // would send it round this branch once more.
        SDL_SetColorKey(direct.get(), SDL_FALSE, 0);
        return toBitmap(*direct);
    }
    Bitmap bitmap(surface.w, surface.h);
    const int failed =
        SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                          SDL_PIXELFORMAT_ARGB8888, bitmap.data(), surface.w * 4);
    if (failed) bitmap.dispose();
    return bitmap;
}

Surface viewOf(const Bitmap& bitmap) {
    // SDL does not own these pixels, so the bitmap must outlive the surface.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(bitmap.data()),
                                                      bitmap.width(), bitmap.height(), 32, bitmap.width() * 4,
                                                      SDL_PIXELFORMAT_ARGB8888));
}

}  // namespace rt
