#pragma once

#include <string_view>

#include "runtime/display/Sprite.h"

namespace shop {

/// The card of a bundle of boosters: picture, count and discount tag.
class ItemSinglePanel : public rt::Sprite {
public:
    static constexpr int kSize = 150;

    ItemSinglePanel();

    /// An empty `discount` shows no tag.
    void setData(int itemId, int count, std::string_view discount);
    /// Hides the picture and the count.
    void reset();
    /// Pops the picture in, and then the count.
    void active();
    void GC();

private:
    // Each is centred on its origin, so that it pops in from its middle.
    rt::Ptr<rt::Sprite> picture_, count_, tag_;
};

}  // namespace shop
