#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace shop {

/// The server's notices, in a list that scrolls.
class ShowAdsPanel : public toolkit::AUI {
public:
    static ShowAdsPanel& getInstanse() { return rt::scoped<ShowAdsPanel>(); }

    void initUI();
    void setData(bool /*isFirst*/ = false) {}
    void removeComplete() override;
};

}  // namespace shop
