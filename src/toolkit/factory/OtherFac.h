#pragma once

#include <span>

#include "toolkit/factory/Factories.h"

namespace toolkit {

/// The named bitmaps: items, gift packs, gems, two panel pictures and the tutorial's sheet.
class OtherFac : public IOther {
public:
    rt::Ptr<rt::Node> getMC(std::string_view) override { return nullptr; }
    rt::Ptr<rt::Image> getBitmap(std::string_view name) override;
    rt::Ptr<rt::Texture> getBitmapData(std::string_view name) override;
    rt::Ptr<CustomButton> getButton(std::string_view) override { return nullptr; }

    /// Every name that has a picture.
    static std::span<const std::string_view> names();
};

/// A new texture of "embedded/NAME.png"; null, and reported, when there is none.
rt::Ptr<rt::Texture> embeddedTexture(std::string_view name);
/// An image that can be found by its name; null without a texture.
rt::Ptr<rt::Image> namedImage(rt::Ptr<rt::Texture> texture, std::string_view name);

}  // namespace toolkit
