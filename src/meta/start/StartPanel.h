#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace meta {

// PLACEHOLDER
/// The start panel of the selected level.
class StartPanel : public toolkit::AUI {
public:
    static StartPanel& getInstance() { return rt::scoped<StartPanel>(); }

    void setData() {}
};

}  // namespace meta
