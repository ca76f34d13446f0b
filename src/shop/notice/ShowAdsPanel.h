#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace shop {

// PLACEHOLDER
/// The server's notices.
class ShowAdsPanel : public toolkit::AUI {
public:
    static ShowAdsPanel& getInstanse() { return rt::scoped<ShowAdsPanel>(); }

    void initUI() {}
    void setData(bool /*isFirst*/ = false) {}
};

}  // namespace shop
