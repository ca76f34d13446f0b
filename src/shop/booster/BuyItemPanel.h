#pragma once

#include "shop/booster/BundleDialog.h"

namespace shop {

/// Sells a booster from its slot. It is shown at once, and darkens what lies under it.
class BuyItemPanel : public BundleDialog {
public:
    static BuyItemPanel& getInstance() { return rt::scoped<BuyItemPanel>(); }

    /// `isUseCoin` changes nothing.
    void setData(int itemId, bool isUseCoin = false);
    void active() override;

private:
    void close() override;

    rt::Ptr<rt::Node> shade_;
};

}  // namespace shop
