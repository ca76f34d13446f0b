#pragma once

#include <vector>

#include "data/tables/Goods.h"
#include "foundation/HashMap.h"
#include "foundation/Xml.h"

namespace data {

/// A pack of goods that is sold for gems: a row of the table, an offer, or an unopened pack in the bag.
struct GiftOffer {
    int id = 0;
    int cost = 0;
    int lv = 0;     ///< the level from which it is offered
    int grade = 0;  ///< picks its picture, 1 to 3
    int value = 0;  ///< its worth in gems
    bool hasShow = false;
    bool hasBuy = false;
    std::vector<GoodsCount> goods;

    bool operator==(const GiftOffer&) const = default;
};

/// Packs by id.
using GiftPacks = foundation::HashMap<int, GiftOffer>;

/// The table of gift packs that the gift window offers from.
struct GiftKit {
    static void initXML(const pugi::xml_node& section);
    static const GiftPacks& getXML();
};

}  // namespace data
