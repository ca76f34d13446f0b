/*
 * Turns a listed art name into a new texture or a named image. Names outside the list are reported
 * without an attempt to load them.
 */
#include "toolkit/factory/OtherFac.h"

#include <algorithm>

#include "runtime/core/Log.h"
#include "runtime/display/Image.h"
#include "toolkit/factory/OtherUIValue.h"

namespace toolkit {
namespace {

constexpr std::string_view kTutorialSheet = "FtueBg";

/// All but the first stand for the picture of the same name.
constexpr std::string_view kNames[] = {
    "BMP_FTUE_BG", "daoju139",         "daoju138", "daoju135", "daoju130", "daoju129",
    "daoju1024",   "daoju14",          "daoju15",  "libao1",   "libao2",   "libao3",
    "AddLife",     "FailUseItemPanel", "gems_1",   "gems_2",   "gems_3",   "gems_4",
};

}  // namespace

rt::Ptr<rt::Image> OtherFac::getBitmap(std::string_view name) {
    return namedImage(getBitmapData(name), name);
}

rt::Ptr<rt::Texture> OtherFac::getBitmapData(std::string_view name) {
    // Must precede the list check: this name is listed too, and would otherwise load
    // "embedded/BMP_FTUE_BG.png".
    if (name == OtherUIValue::BMP_FTUE_BG) return embeddedTexture(kTutorialSheet);
    // The whole name must match, case included: "gems_1" passes, "gems_" does not.
    if (std::ranges::count(names(), name) > 0) return embeddedTexture(name);
    rt::reportMissing("picture", name);
    return nullptr;
}

std::span<const std::string_view> OtherFac::names() {
    return kNames;
}

rt::Ptr<rt::Texture> embeddedTexture(std::string_view name) {
    return rt::Texture::fromShipped(fmt::format("embedded/{}.png", name));
}

rt::Ptr<rt::Image> namedImage(rt::Ptr<rt::Texture> texture, std::string_view name) {
    // Lets `getBitmap` pass on the null of an unknown name instead of building an image without a
    // texture.
    if (!texture) return nullptr;
    auto image = rt::make<rt::Image>(std::move(texture));
    image->setName(std::string(name));
    return image;
}

}  // namespace toolkit
