#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace shop {

// PLACEHOLDER
/// The backpack.
class BagPackPanel : public toolkit::AUI {
public:
    static BagPackPanel& getInstance() { return rt::scoped<BagPackPanel>(); }

    void setData() {}
};

}  // namespace shop
