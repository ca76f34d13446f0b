#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace shop {

// PLACEHOLDER
/// The notice of a locked booster.
class ItemLockPanel : public toolkit::AUI {
public:
    static ItemLockPanel& getInstance() { return rt::scoped<ItemLockPanel>(); }

    void setData(int /*id*/, int /*type*/) {}
};

}  // namespace shop
