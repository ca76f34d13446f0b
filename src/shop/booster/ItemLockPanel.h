#pragma once

#include "shop/booster/BoosterDialog.h"

namespace shop {

/// Tells what a locked booster or super item does, and at which level it unlocks.
class ItemLockPanel : public BoosterDialog {
public:
    enum Type : int { kSuperItem = 1, kBooster = 2 };

    static ItemLockPanel& getInstance() { return rt::scoped<ItemLockPanel>(); }

    void setData(int id, int type);
    void active() override;

private:
    void clear() override;

    rt::Ptr<rt::Sprite> picture_;
    std::vector<rt::Ptr<rt::Node>> texts_;
};

}  // namespace shop
