#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace meta {

// PLACEHOLDER
/// The gift packs on offer.
class GiftPanel : public toolkit::AUI {
public:
    static GiftPanel& getInstance() { return rt::scoped<GiftPanel>(); }

    void setData() {}
    bool needShowGiftBtn() { return true; }
    bool checkHasGetBag() { return false; }
};

}  // namespace meta
