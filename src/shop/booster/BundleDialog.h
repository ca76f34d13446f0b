#pragma once

#include "shop/booster/BoosterDialog.h"

namespace data {
struct ItemData;
}

namespace shop {

class ItemSinglePanel;

/// A window that sells the smallest bundle of a booster for gems.
class BundleDialog : public BoosterDialog {
public:
    void active() override;

protected:
    /// Starts anew with the frame and an empty card.
    void addCard();
    void describe(const data::Goods& goods);
    /// Fills the card and adds the buy button.
    void offer(const data::ItemData& bundles);
    /// The gem shop has opened over the window.
    virtual void onGemsShort() {}
    void clear() override;

private:
    void buy(int itemId, int count, int price);

    rt::Ptr<ItemSinglePanel> card_;
    rt::Ptr<rt::Node> name_, description_;
};

}  // namespace shop
