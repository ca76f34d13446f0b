/*
 * Picks a random booster from four candidates, among those whose unlock level the player has
 * reached. The unlock levels are read once, at construction, but the player's level at each call,
 * so a new unlock counts at once.
 */
#include "shop/booster/SuggestItemData.h"

#include "data/DataManager.h"
#include "data/tables/GoodData.h"
#include "foundation/UtilHelp.h"

namespace shop {

SuggestItemData::SuggestItemData() {
    using namespace data::GoodsId;
    // A candidate without a record is left out and so is never suggested.
    for (const int id : {kHammer, kCube, kWand, kBomb}) {
        if (const data::Goods* goods = data::GoodData::getGood(id)) unlockLevels_.put(id, goods->unlocklv);
    }
}

int SuggestItemData::getSuggestItemId() const {
    std::vector<int> ids = unlockLevels_.keys();
    // A booster that unlocks at exactly the player's level stays: at level 7, one for level 7 is
    // kept and one for level 9 dropped.
    std::erase_if(ids, [this](int id) { return unlockLevels_.getOr(id) > data::user().getMaxLevel(); });
    // Emptiness is tested first, as the index range would otherwise run from 0 to -1.
    return ids.empty() ? -1 : ids[foundation::UtilHelp::getRandRandom(0, static_cast<int>(ids.size()) - 1)];
}

}  // namespace shop
