#pragma once

#include "shop/booster/BundleDialog.h"

namespace shop {

/// Suggests a booster. Without a price it only describes it.
class SuggestItemPanel : public BundleDialog {
public:
    static SuggestItemPanel& getInstance() { return rt::scoped<SuggestItemPanel>(); }

    void initUI() { addCard(); }
    /// Call it after `initUI`.
    void setData(int id);

private:
    void onGemsShort() override { close(); }
};

}  // namespace shop
