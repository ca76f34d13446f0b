#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace shop {

// PLACEHOLDER
/// The introduction to crates.
class WoodenBoxPanel : public toolkit::AUI {
public:
    static WoodenBoxPanel& getInstance() { return rt::scoped<WoodenBoxPanel>(); }

    void initUI() {}
};

}  // namespace shop
