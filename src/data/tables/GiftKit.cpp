/*
 * Fills the scope's table of gift packs from XML, one pack for each row, with the goods taken from
 * the children of that row.
 */
#include "data/tables/GiftKit.h"

#include <pugixml.hpp>

#include "data/tables/GoodData.h"
#include "runtime/core/Scope.h"

namespace data {
namespace {

struct PackTable : GiftPacks {};

}  // namespace

void GiftKit::initXML(const pugi::xml_node& section) {
    using foundation::intAttribute;
    for (const pugi::xml_node row : section) {
        // `hasShow` and `hasBuy` keep their false defaults, since the table describes packs and
        // not what the player did with them.
        const GiftOffer pack{.id = intAttribute(row, "id"),
                             .cost = intAttribute(row, "cost"),
                             .lv = intAttribute(row, "lv"),
                             .grade = intAttribute(row, "grade"),
                             .value = intAttribute(row, "value"),
                             .goods = readGoodsCounts(row)};
        rt::scoped<PackTable>().put(pack.id, pack);
    }
}

const GiftPacks& GiftKit::getXML() {
    return rt::scoped<PackTable>();
}

}  // namespace data
