#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace shop {

// PLACEHOLDER
/// The notice of an unlocked booster.
class UnlockEquipmentPanel : public toolkit::AUI {
public:
    static UnlockEquipmentPanel& getInstance() { return rt::scoped<UnlockEquipmentPanel>(); }

    void setData(const std::string& /*goodsID*/) {}
};

}  // namespace shop
