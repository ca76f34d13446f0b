#pragma once

#include <SDL.h>

#include <memory>

#include "runtime/display/Bitmap.h"

namespace rt {

/// A deleter that calls one of SDL's release functions.
template <auto Release>
struct ReleaseWith {
    void operator()(auto* handle) const { Release(handle); }
};

using Surface = std::unique_ptr<SDL_Surface, ReleaseWith<SDL_FreeSurface>>;

/// A copy of the pixels; empty when they cannot be converted.
Bitmap toBitmap(SDL_Surface& surface);
/// A surface for reading the bitmap's own pixels.
Surface viewOf(const Bitmap& bitmap);

}  // namespace rt
