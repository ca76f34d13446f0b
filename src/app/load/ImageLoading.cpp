/*
 * Builds a splash from a coloured sheet and a centred logo, sized once from the screen metrics,
 * which must be set beforehand.
 */
#include "app/load/ImageLoading.h"

#include <cmath>

#include "app/MainValue.h"
#include "app/load/Pictures.h"

namespace app {
namespace {

constexpr std::uint32_t kRed = 0xCD0000;
constexpr std::uint32_t kPaleBlue = 0xEAF7FF;
/// Covers the edge that a fractional scale would leave bare.
constexpr int kMargin = 2;
constexpr double kStoreLogoDropPixels = 50;

}  // namespace

ImageLoading::ImageLoading() : ImageLoading(kRed, kMargin, Logos, 0) {}

ImageLoading::ImageLoading(std::uint32_t colour, int margin, const char* picture, double logoDrop) {
    const auto sheet = add<rt::Quad>(std::floor(mainValue().visibleWidth()) + margin,
                                     std::floor(mainValue().visibleHeight()) + margin, colour);
    const auto logo = addChild(makePicture(picture));
    // Truncation keeps the logo on whole units: a 301 wide logo on a 642 wide sheet stands at 170,
    // not 170.5.
    logo->setPosition(std::trunc((sheet->width() - logo->width()) / 2),
                      std::trunc((sheet->height() - logo->height()) / 2 + logoDrop));
}

void ImageLoading::GC() {
    removeChildren(true);
    removeFromParent(true);
}

// The drop is fixed in device pixels: at scale 2 it is 25 units.
MobileMMLoading::MobileMMLoading()
    : ImageLoading(kPaleBlue, 0, MobileLogo, kStoreLogoDropPixels / mainValue().Game_Scale) {}

}  // namespace app
