#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace shop {

// PLACEHOLDER
/// The introduction to frozen bombs.
class IceBombPanel : public toolkit::AUI {
public:
    static IceBombPanel& getInstance() { return rt::scoped<IceBombPanel>(); }

    void initUI() {}
};

}  // namespace shop
