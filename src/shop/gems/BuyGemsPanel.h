#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace shop {

// PLACEHOLDER
/// The gem shop.
class BuyGemsPanel : public toolkit::AUI {
public:
    static BuyGemsPanel& getInstance() { return rt::scoped<BuyGemsPanel>(); }

    void initUI(rt::Callback /*callBack*/ = {}) {}
};

}  // namespace shop
