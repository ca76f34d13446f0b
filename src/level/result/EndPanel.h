#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace level {

// PLACEHOLDER
/// The result dialog.
class EndPanel : public toolkit::AUI {
public:
    static EndPanel& getInstance() { return rt::scoped<EndPanel>(); }

    void setData(int /*level*/, int /*score*/, int /*bestScore*/, int /*result*/) {}
};

}  // namespace level
