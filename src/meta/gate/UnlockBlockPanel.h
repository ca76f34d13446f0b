#pragma once

#include "data/save/Storage.h"
#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace meta {

// PLACEHOLDER
/// The region gate.
class UnlockBlockPanel : public toolkit::AUI {
public:
    static UnlockBlockPanel& getInstance() { return rt::scoped<UnlockBlockPanel>(); }

    static bool getPass() { return data::Storage::getBlockData(); }
};

}  // namespace meta
