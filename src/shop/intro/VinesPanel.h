#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace shop {

// PLACEHOLDER
/// The level-number banner.
class VinesPanel : public toolkit::AUI {
public:
    static VinesPanel& getInstance() { return rt::scoped<VinesPanel>(); }

    void initUI() {}
    void active() override { removeFromShowList(); }
};

}  // namespace shop
