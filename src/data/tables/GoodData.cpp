/*
 * Keeps the goods of the data file by id in the current scope, and offers the reader of pack
 * contents that the starter and gift packs share.
 */
#include "data/tables/GoodData.h"

#include <pugixml.hpp>

#include "foundation/HashMap.h"
#include "runtime/core/Scope.h"

namespace data {
namespace {

using foundation::intAttribute;

struct GoodsTable : foundation::HashMap<int, Goods> {};

}  // namespace

void GoodData::init(const pugi::xml_node& section) {
    for (const pugi::xml_node row : section) {
        const Goods goods{.id = intAttribute(row, "id"),
                          .type = static_cast<GoodsType>(intAttribute(row, "type")),
                          .name = row.attribute("name").value(),
                          .icon = row.attribute("icon").value(),
                          .cash = intAttribute(row, "cash"),
                          .cashin = intAttribute(row, "cash"),
                          .unlocklv = intAttribute(row, "lv"),
                          .des = row.attribute("desc").value()};
        rt::scoped<GoodsTable>().put(goods.id, goods);
    }
}

const Goods* GoodData::getGood(int id) {
    return rt::scoped<GoodsTable>().get(id);
}

// Keeps the order of the rows and merges nothing: two rows of id 139 with 2 and 3 give two
// entries. An element without children gives an empty list.
std::vector<GoodsCount> readGoodsCounts(const pugi::xml_node& pack) {
    std::vector<GoodsCount> goods;
    for (const pugi::xml_node row : pack)
        goods.push_back({intAttribute(row, "id"), intAttribute(row, "num")});
    return goods;
}

}  // namespace data
