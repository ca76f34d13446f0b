#pragma once

#include <vector>

#include "data/tables/Goods.h"
#include "foundation/Xml.h"

namespace data {

/// The goods by id.
struct GoodData {
    static void init(const pugi::xml_node& section);
    /// The record of an id, or null.
    static const Goods* getGood(int id);
};

/// The contents of a pack: the `id` and `num` of each child of the element.
std::vector<GoodsCount> readGoodsCounts(const pugi::xml_node& pack);

}  // namespace data
