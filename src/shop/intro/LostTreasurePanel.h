#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace shop {

// PLACEHOLDER
/// The introduction to lost treasures.
class LostTreasurePanel : public toolkit::AUI {
public:
    static LostTreasurePanel& getInstance() { return rt::scoped<LostTreasurePanel>(); }

    void initUI() {}
};

}  // namespace shop
