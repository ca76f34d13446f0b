/*
 * Keeps the price and amount of each fixed purchase by id, in a table of the current scope that
 * both getters read.
 */
#include "data/tables/BtnCost.h"

#include <pugixml.hpp>

#include "foundation/HashMap.h"
#include "foundation/TextOps.h"
#include "runtime/core/Scope.h"

namespace data {
namespace {

struct Purchase {
    // The default serves ids that the table lacks, through `getOr`.
    int cost = BtnCost::kUnaffordable;
    int num = 0;
};

struct Purchases : foundation::HashMap<int, Purchase> {};

}  // namespace

void BtnCost::initData(const pugi::xml_node& section) {
    auto& purchases = rt::scoped<Purchases>();
    purchases.clear();
    for (const pugi::xml_node row : section) {
        // A cost that is no number becomes `kUnaffordable` as well, not 0.
        purchases.put(foundation::intAttribute(row, "id"),
                      {foundation::toInt(row.attribute("cost").value(), kUnaffordable),
                       foundation::intAttribute(row, "num")});
    }
}

int BtnCost::getCost(int id) {
    return rt::scoped<Purchases>().getOr(id).cost;
}

int BtnCost::getNum(int id) {
    return rt::scoped<Purchases>().getOr(id).num;
}

}  // namespace data
