#pragma once

#include <string_view>

#include "runtime/display/Sprite.h"

namespace shop {

/// A tag that advertises the bonus of gem pack 5, 6, 7 or 9.
class ShopLabel : public rt::Sprite {
public:
    ShopLabel(int id, std::string_view text);
    void GC() { removeChildren(true); }
};

}  // namespace shop
