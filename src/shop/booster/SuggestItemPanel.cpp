/*
 * Fills a window whose frame and card are already built, taking each record on its own: the goods
 * record gives the texts, the bundle record the card's contents and the buy button.
 */
#include "shop/booster/SuggestItemPanel.h"

#include "data/tables/GoodData.h"
#include "data/tables/ItemKit.h"

namespace shop {

void SuggestItemPanel::setData(int id) {
    if (const data::Goods* goods = data::GoodData::getGood(id)) describe(*goods);
    if (const data::ItemData* bundles = data::ItemKit::getItemDataByID(id)) offer(*bundles);
}

}  // namespace shop
