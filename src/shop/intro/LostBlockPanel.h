#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace shop {

// PLACEHOLDER
/// The introduction to lost blocks.
class LostBlockPanel : public toolkit::AUI {
public:
    static LostBlockPanel& getInstance() { return rt::scoped<LostBlockPanel>(); }

    void initUI() {}
};

}  // namespace shop
