#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace shop {

// PLACEHOLDER
/// The introduction to the boosters.
class PropsIntroduction : public toolkit::AUI {
public:
    static PropsIntroduction& getInstance() { return rt::scoped<PropsIntroduction>(); }

    void initUI() {}
};

}  // namespace shop
