#pragma once

#include <vector>

#include "data/tables/Goods.h"
#include "runtime/display/Sprite.h"

namespace shop {

/// A goods picture, centred on the origin, with its count on a plate at the lower right.
class GoodCell : public rt::Sprite {
public:
    GoodCell(const rt::Ptr<rt::Node>& picture, int count);

    /// The cells of a pack, `pitch` apart with a plus between each two, centred on the origin and no wider
    /// than `width`. Goods without a picture are left out.
    static rt::Ptr<rt::Sprite> row(const std::vector<data::GoodsCount>& goods, double pictureScale,
                                   double pitch, double width);
};

}  // namespace shop
