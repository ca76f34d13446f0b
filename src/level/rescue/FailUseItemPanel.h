#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace level {

// PLACEHOLDER
/// The prompt to use a booster.
class FailUseItemPanel : public toolkit::AUI {
public:
    static FailUseItemPanel& getInstance() { return rt::scoped<FailUseItemPanel>(); }

    /// True while the prompt is up.
    static bool b_show() { return false; }
};

}  // namespace level
