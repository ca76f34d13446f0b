#pragma once

#include "runtime/core/Scope.h"
#include "shop/bag/BagEntry.h"
#include "shop/paging/PagedPanel.h"

namespace rt {
class TouchEvent;
}

namespace shop {

/// The backpack: the goods that the player owns, then the unopened gift packs.
class BagPackPanel : public PagedPanel {
public:
    static BagPackPanel& getInstance() { return rt::scoped<BagPackPanel>(); }

    BagPackPanel();

    /// Fills it for an opening, on page 1.
    void setData();
    /// Also runs when the detail window has closed.
    void active() override;
    /// Takes one of the goods that gave lives ("tili").
    void setUseTili(int goodsId);
    /// Shows what the player holds after a pack was opened.
    void refreshUI();

private:
    void fill(int page);
    void restPageInfo() override;
    void showDetail(const BagEntry& entry);
    void onTouch(rt::TouchEvent& event);

    double middle_ = 0;
    rt::Ptr<rt::Node> close_, veil_;
    rt::Ptr<rt::Sprite> dots_;
};

}  // namespace shop
