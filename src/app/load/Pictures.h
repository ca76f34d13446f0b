#pragma once

#include "runtime/display/Image.h"
#include "runtime/display/Texture.h"

namespace app {

/// The embedded pictures of the start-up screens.
inline constexpr const char* Logos = "embedded/splashLogo.png";
inline constexpr const char* MobileLogo = Logos;
/// The 768 × 1136 backdrop, also of the map and the levels.
inline constexpr const char* BgLoading = "embedded/backdrop.png";
inline constexpr const char* MainLogo = "embedded/titleLogo.png";
inline constexpr const char* LoadingFont = "embedded/loadingText.png";

/// A new image of one of them.
inline rt::Ptr<rt::Image> makePicture(const char* picture) {
    return rt::make<rt::Image>(rt::Texture::fromShipped(picture));
}

/// The loading lettering, with its middle at `centre`.
inline rt::Ptr<rt::Image> makeLoadingCaption(rt::Point centre) {
    constexpr double kScale = 0.7;
    auto caption = makePicture(LoadingFont);
    caption->centerPivot();
    caption->setScale(kScale);
    caption->setPosition(centre);
    return caption;
}

}  // namespace app
