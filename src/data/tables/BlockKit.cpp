/*
 * Builds the map of region gates from one XML section and answers lookups by gate level. The map
 * lives in the current scope, where the loader and all getters reach the same one.
 */
#include "data/tables/BlockKit.h"

#include <pugixml.hpp>

#include "foundation/JsonFields.h"
#include "runtime/core/Scope.h"

namespace data {
namespace {

struct Gates : foundation::HashMap<int, BlockData> {};

}  // namespace

void BlockData::adaptServiceData(const rt::Json& record) {
    rCash = foundation::intField(record, "ch");
    rCoin = foundation::intField(record, "gd");
}

void BlockKit::initBlockPool(const pugi::xml_node& section) {
    using foundation::intAttribute;
    for (const pugi::xml_node row : section) {
        // A row gives these four numbers only; the rewards stay 0 until `adaptServiceData` sets
        // them.
        const BlockData gate{.level = intAttribute(row, "level"),
                             .cash = intAttribute(row, "cash"),
                             .region = intAttribute(row, "region"),
                             .starcount = intAttribute(row, "starcount")};
        rt::scoped<Gates>().put(gate.level, gate);
    }
}

const BlockData* BlockKit::getBlockData(int level) {
    return getBlockHasMap().get(level);
}

int BlockKit::getBlockKitLenght() {
    return static_cast<int>(getBlockHasMap().size());
}

const foundation::HashMap<int, BlockData>& BlockKit::getBlockHasMap() {
    return rt::scoped<Gates>();
}

// Relies on `keys()` giving the levels in ascending order. With gates at 15, 30 and 45, level 16
// passes 15 and stops at 30, while level 50 runs through and keeps 45.
int BlockKit::getBlockIDByLevel(int level) {
    int gateLevel = 0;
    for (const int key : getBlockHasMap().keys()) {
        gateLevel = key;
        if (gateLevel >= level) break;
    }
    return gateLevel;
}

}  // namespace data
