#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace shop {

// PLACEHOLDER
/// The suggestion of a booster.
class SuggestItemPanel : public toolkit::AUI {
public:
    static SuggestItemPanel& getInstance() { return rt::scoped<SuggestItemPanel>(); }

    void initUI() {}
    void setData(int /*id*/) {}
};

}  // namespace shop
