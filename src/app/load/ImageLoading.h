#pragma once

#include "runtime/display/Sprite.h"

namespace app {

/// The splash: the maker's logo on red, over the whole screen.
class ImageLoading : public rt::Sprite {
public:
    ImageLoading();

    /// Removes the view and frees its picture.
    void GC();

protected:
    /// `margin` widens the sheet; the logo stands `logoDrop` below the middle.
    ImageLoading(std::uint32_t colour, int margin, const char* picture, double logoDrop);
};

/// The splash of the carrier's store.
class MobileMMLoading : public ImageLoading {
public:
    MobileMMLoading();
};

}  // namespace app
