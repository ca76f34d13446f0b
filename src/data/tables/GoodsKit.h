#pragma once

#include "data/tables/Goods.h"
#include "foundation/HashMap.h"

namespace data {

/// Goods sorted into pools by where they are used. The data file fills none of them.
struct GoodsKit {
    static constexpr int TYPE_SUPERGOODS = 1;
    static constexpr int TYPE_GAMEGOODS = 2;
    static constexpr int TYPE_ATTRGOODS = 4;

    foundation::HashMap<int, Goods> all, superGoods, gameGoods, attributeGoods;
};

}  // namespace data
