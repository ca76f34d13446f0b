#pragma once

#include <string>
#include <vector>

#include "data/tables/Goods.h"
#include "foundation/Xml.h"

namespace data {

/// A pack of goods that is sold once, for money.
struct StarterPack {
    std::string rmb;  ///< price in yuan
    std::string old;  ///< the crossed-out price
    std::string tip;
    std::vector<GoodsCount> goods;
};

/// The two starter packs.
struct FirPayData {
    static void init(const pugi::xml_node& firstSection, const pugi::xml_node& secondSection);
    /// The first-purchase pack, shop id 11.
    static const StarterPack& getShouChongData();
    /// The second pack, shop id 12.
    static const StarterPack& getChangWanData();
};

}  // namespace data
