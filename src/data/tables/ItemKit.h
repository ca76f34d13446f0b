#pragma once

#include <array>
#include <string>

#include "foundation/HashMap.h"
#include "runtime/core/Scope.h"

namespace data {

/// The three bundles, numbered 1 to 3, in which an item is sold.
struct ItemData {
    struct Tier {
        int count = -1;
        int coin = -1;
        int cash = -1;
        std::string discount;
    };

    int id = 0;
    std::array<Tier, 3> tiers;

    /// -1, or the empty text, for any other index.
    int getCountByIndex(int index) const { return tier(index).count; }
    int getCoinByIndex(int index) const { return tier(index).coin; }
    int getCashByIndex(int index) const { return tier(index).cash; }
    std::string getDisCountByIndex(int index) const { return tier(index).discount; }

private:
    Tier tier(int index) const {
        return index >= 1 && index <= std::ssize(tiers) ? tiers[index - 1] : Tier{};
    }
};

/// The bundles by item id. The data file defines none.
class ItemKit {
public:
    static void add(const ItemData& item) { rt::scoped<Table>().put(item.id, item); }
    /// The bundles of an item, or null.
    static const ItemData* getItemDataByID(int id) { return rt::scoped<Table>().get(id); }

private:
    struct Table : foundation::HashMap<int, ItemData> {};
};

}  // namespace data
