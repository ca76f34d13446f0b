#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace level {

// PLACEHOLDER
/// The welcome dialog.
class FristCompletePanel : public toolkit::AUI {
public:
    static FristCompletePanel& getInstance() { return rt::scoped<FristCompletePanel>(); }
};

}  // namespace level
