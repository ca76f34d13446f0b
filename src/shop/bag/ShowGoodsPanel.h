#pragma once

#include <string_view>

#include "runtime/core/Scope.h"
#include "shop/bag/BagEntry.h"
#include "toolkit/panel/AUI.h"

namespace shop {

/// The detail of a backpack slot, shown over the backpack: describes a booster, uses a life item or opens a
/// gift pack.
class ShowGoodsPanel : public toolkit::AUI {
public:
    static ShowGoodsPanel& getInstance() { return rt::scoped<ShowGoodsPanel>(); }

    /// False for an entry that has no detail.
    bool setData(const BagEntry& entry);
    /// Hands touches and paging back to the backpack.
    void removeComplete() override;

private:
    void showPack(const data::GiftOffer& pack);
    void showGoods(const data::Goods& goods, std::string_view title);
    void showLifeItem(const data::Goods& goods);
    void addFrame(int type, std::string_view title, const rt::Ptr<rt::Node>& picture);
    rt::Ptr<rt::Node> addButton(std::string_view label, double y, rt::Callback action);
    void openPack(const data::GiftOffer& pack);
    void useLifeItem(int goodsId);

    double middle_ = 0;
};

}  // namespace shop
