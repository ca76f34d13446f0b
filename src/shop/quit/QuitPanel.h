#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace shop {

// PLACEHOLDER
/// The dialog for quitting a level.
class QuitPanel : public toolkit::AUI {
public:
    static QuitPanel& getInstance() { return rt::scoped<QuitPanel>(); }

    void setData() {}

    bool quitType = false;
};

}  // namespace shop
