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

    /// Fills and queues the gate. False, and nothing shows, when no gate stands at the highest level.
    static bool open(std::function<void(bool openedFree)> /*callBack*/ = {}) { return false; }
    static void setPass(bool passed) { data::Storage::saveBlockData(passed); }
    static bool getPass() { return data::Storage::getBlockData(); }
};

}  // namespace meta
