#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace shop {

// PLACEHOLDER
/// The lives window.
class AddLifePanel : public toolkit::AUI {
public:
    static AddLifePanel& getInstance() { return rt::scoped<AddLifePanel>(); }

    void setData(bool /*startGameWithoutSelect*/ = false) {}
};

}  // namespace shop
