#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace shop {

// PLACEHOLDER
/// The help book.
class HelpPanel : public toolkit::AUI {
public:
    static HelpPanel& getInstance() { return rt::scoped<HelpPanel>(); }

    void setData() {}
};

}  // namespace shop
