#pragma once

#include "shop/booster/BoosterDialog.h"

namespace shop {

/// Announces that a booster is unlocked.
class UnlockEquipmentPanel : public BoosterDialog {
public:
    static UnlockEquipmentPanel& getInstance() { return rt::scoped<UnlockEquipmentPanel>(); }

    /// Also grants the booster's gift count.
    void setData(const std::string& goodsID);
};

}  // namespace shop
