#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace shop {

// PLACEHOLDER
/// The offline notice.
class NoWebShowAdsPanel : public toolkit::AUI {
public:
    static NoWebShowAdsPanel& getInstanse() { return rt::scoped<NoWebShowAdsPanel>(); }

    void setData(bool /*isFirst*/ = false) {}
};

}  // namespace shop
