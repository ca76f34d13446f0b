#pragma once

#include <limits>

#include "foundation/Xml.h"

namespace data {

/// The fixed purchases: what each costs in gems and how much it gives.
struct BtnCost {
    static constexpr int GOUMAI_BUSHU = 1;    ///< extra moves
    static constexpr int HUIFU_MUBIAO = 2;    ///< restore a lost goal
    static constexpr int FULL_TILI = 3;       ///< refill the lives
    static constexpr int TOOL_TILI = 4;       ///< the life item
    static constexpr int CHOUJIANG_COST = 5;  ///< one lottery spin

    /// The price of a purchase that the table lacks: it must never be free.
    static constexpr int kUnaffordable = std::numeric_limits<int>::max();

    static void initData(const pugi::xml_node& section);
    static int getCost(int id);
    static int getNum(int id);
};

}  // namespace data
