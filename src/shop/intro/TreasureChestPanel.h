#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace shop {

// PLACEHOLDER
/// The introduction to chests.
class TreasureChestPanel : public toolkit::AUI {
public:
    static TreasureChestPanel& getInstance() { return rt::scoped<TreasureChestPanel>(); }

    void initUI() {}
};

}  // namespace shop
